#include "exercise/qt/exercise_form.h"

#include <QPushButton>
#include <QRadioButton>
#include <span>

#include "exercise/qt/caption_picture.h"
#include "ui/catalogue.h"
#include "ui/qt/clickable_label.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/window_colors.h"

namespace curvata {
namespace {

Qt::Alignment AlignmentOf(Align align) {
  return (align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
}

// Labels lie on the form, under what the student presses: a label never covers a number
// label, and no label covers a button or an option, whatever their order in the table.
void StackControls(std::span<QWidget* const> widgets) {
  for (const ControlSpec& row : ControlTable()) {
    if (IsNumberLabel(row.control)) widgets[static_cast<std::size_t>(FlatIndex(row.control, row.index))]->raise();
  }
  for (const ControlSpec& row : ControlTable()) {
    if (row.kind == ControlKind::Button || row.kind == ControlKind::Option) {
      widgets[static_cast<std::size_t>(FlatIndex(row.control, row.index))]->raise();
    }
  }
}

}  // namespace

void ExerciseForm::CreateControls() {
  const Layout layout = exercise_.layout();
  const WindowColors colors = WindowColors::Light();
  for (const ControlSpec& row : ControlTable()) {
    QWidget* widget = nullptr;
    const QSize size = PixelSize(RectFor(row, layout), screen_);
    switch (row.kind) {
      case ControlKind::Label: {
        auto* label = new ClickableLabel(this);
        label->setAlignment(AlignmentOf(row.align));
        label->setWordWrap(StyleFor(row, layout).wordWrap);
        // Qt indents the text of a framed label by half an "x" at its top and left, which
        // wraps the small layout's messages to a line more than their box holds.
        label->setIndent(0);
        label->setAutoFillBackground(!row.transparent);
        label->SetAnnounced(TypeOf(row.control).announced);
        widget = label;
        break;
      }
      case ControlKind::Button: widget = new QPushButton(QString::fromUtf8(Tr(row.caption)), this); break;
      case ControlKind::Option: widget = new QRadioButton(QString::fromUtf8(Tr(row.caption)), this); break;
      case ControlKind::Picture:
        vaxis_ = std::make_unique<ImageCaptionBox>(size, QFontOf(row.font), FromQColor(colors.text),
                                                   FromQColor(colors.background), devicePixelRatioF());
        widget = new CaptionPicture(*vaxis_, this);
        break;
    }
    widget->setFont(QFontOf(row.font));
    if (row.textColor) {
      QPalette p = widget->palette();
      p.setColor(QPalette::WindowText, ToQColor(*row.textColor));
      widget->setPalette(p);
    }
    widget->resize(size);
    widget->installEventFilter(this);
    widget->setVisible(false);
    widgets_.push_back(widget);
    Connect(row, widget);
  }
  StackControls(widgets_);
}

void ExerciseForm::Connect(const ControlSpec& row, QWidget* widget) {
  if (row.press == Press::None) return;
  if (auto* label = qobject_cast<ClickableLabel*>(widget); label != nullptr && IsNumberLabel(row.control)) {
    connect(label, &ClickableLabel::listened, this, [this, index = row.index] { Listen(index); });
  }
  const auto click = [this, control = row.control, index = row.index] {
    Handle([&] { exercise_.Click(control, index); });
  };
  if (auto* label = qobject_cast<ClickableLabel*>(widget)) {
    connect(label, &ClickableLabel::clicked, this, click);
  } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
    // A screen reader checks an option through its toggle action, which sends no click;
    // a click on the option already checked would change nothing.
    connect(option, &QRadioButton::toggled, this, [click](bool checked) {
      if (checked) click();
    });
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    connect(button, &QPushButton::clicked, this, click);
  }
}

}  // namespace curvata
