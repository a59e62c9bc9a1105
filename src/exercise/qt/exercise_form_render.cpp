#include "exercise/qt/exercise_form.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "exercise/view/message_reach.h"
#include "ui/qt/clickable_label.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/label_text.h"
#include "ui/qt/label_words.h"

namespace curvata {
namespace {

bool IsCentredLine(const QLabel& label, const LabelStyle& style) {
  return (label.alignment() & Qt::AlignHCenter) && !style.wordWrap && !style.autoSize;
}

// The faces are metric twins of the ones the boxes were made for, whose last line's
// descenders overhang the box by a pixel or two: a label of fixed size may grow to its text.
// A box that reaches past the window's bottom edge is cut back to it as far as its text allows.
// A box fitted to its text widens to a line of its own that is wider than the box (by a few
// pixels in the small layout's messages), so that the message keeps its two lines and stays
// above the window's bottom edge. A centred word wider than its box ("nein" under a number)
// widens the box on both sides, so that it stays centred under what it names. No box reaches
// past `reach` (pixels from the form's left): its lines wrap before it.
void FitToText(QLabel& label, const LabelStyle& style, QSize box, QSize form, int reach) {
  if (style.autoSize && !style.wordWrap) {
    label.adjustSize();
    return;
  }
  int width = box.width();
  if (IsCentredLine(label, style)) width = std::max(width, label.sizeHint().width());
  const QFontMetricsF metrics(label.font());
  int longest = 0;
  for (const QString& line : label.text().split(QLatin1Char('\n'))) {
    longest = std::max(longest, static_cast<int>(std::ceil(metrics.horizontalAdvance(line))) + 2 * label.frameWidth());
  }
  if (style.autoSize) width = std::min(std::max(width, longest), form.width() - label.x());
  width = std::min(width, reach - label.x());
  label.setWordWrap(style.wordWrap || longest > width);
  const int needed = label.wordWrap() ? label.heightForWidth(width) : label.sizeHint().height();
  const int room = form.height() - label.y();
  label.resize(width, style.autoSize ? needed : std::max(needed, std::min(box.height(), room)));
}

}  // namespace

void ExerciseForm::Render() {
  const ExerciseView& view = exercise_.View();
  const QString caption = QString::fromStdString(view.caption);
  setWindowTitle(caption);
  setAccessibleName(QString::fromStdString(exercise_.GraphName()));
  setAccessibleDescription(QString::fromStdString(view.graphDescription));
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->setWindowTitle(caption);
  QRect appeared;
  for (const ControlSpec& row : ControlTable()) {
    QWidget* widget = Widget(row.control, row.index);
    if (RenderControl(row, widget) && !IsGraphPart(row.control)) {
      const auto* label = qobject_cast<const QLabel*>(widget);
      const QRect shows = label != nullptr ? WordsOf(*label).translated(label->pos()) : widget->geometry();
      if (!shows.isEmpty()) appeared |= shows;
    }
  }
  MoveFocus();
  update();
  if (!appeared.isNull()) emit Appeared(appeared);
}

bool ExerciseForm::RenderControl(const ControlSpec& row, QWidget* widget) {
  const ExerciseView& view = exercise_.View();
  const ControlState& state = view(row.control, row.index);
  bool newWords = false;
  const LabelStyle style = StyleFor(row, view.layout());
  const QSize box = PixelSize(RectFor(row, view.layout()), screen_);
  // A centred line keeps the centre of its box, however wide its text made it.
  const auto place = [&] {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const int widened = label != nullptr && IsCentredLine(*label, style) ? widget->width() - box.width() : 0;
    const QPoint at = PixelPoint(state.left, state.top, screen_) - QPoint(widened / 2, 0);
    if (widget->pos() != at) widget->move(at);
  };
  place();
  widget->setEnabled(state.enabled);
  const QString description = QString::fromStdString(state.description);
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
  if (auto* label = qobject_cast<ClickableLabel*>(widget)) {
    const QString text = LabelText(state.text);
    const QFrame::Shape frame = state.border ? QFrame::Box : QFrame::NoFrame;
    const bool newText = label->text() != text;
    const bool newFrame = label->frameShape() != frame;
    if (newText) label->ShowText(text);
    newWords = newText && !text.isEmpty();
    // Setting the frame repaints the label and measuring lays its text out again: a label
    // whose text and frame stay keeps its size and its pixels.
    if (newFrame) label->setFrameShape(frame);
    // The message wraps before a control shown to its right, which each action may show or hide.
    const int reach = row.control == Control::lblErrorMess
                          ? static_cast<int>(std::lround(MessageReach(view) / screen_.twipsPerPixelX))
                          : width();
    if (newText || newFrame || (row.control == Control::lblErrorMess && reach != messageReach_)) {
      if (row.control == Control::lblErrorMess) messageReach_ = reach;
      FitToText(*label, style, box, size(), reach);
      place();
    }
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    // A program may name a button its own way, as the stories' review.
    if (const QString text = QString::fromStdString(state.text); button->text() != text) button->setText(text);
    button->setDefault(row.control == view.defaultButton);
  } else if (row.control == Control::picVaxis) {
    widget->setAccessibleName(QString::fromStdString(state.text));
    widget->update();
  }
  const bool appears = state.visible && !widget->isVisibleTo(this);
  if (widget->isVisibleTo(this) != state.visible) widget->setVisible(state.visible);
  return state.visible && (appears || newWords);
}

}  // namespace curvata
