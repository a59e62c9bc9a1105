#include "exercise/qt/exercise_form.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <span>

#include "exercise/qt/caption_picture.h"
#include "exercise/view/control_names.h"
#include "exercise/view/message_reach.h"
#include "exercise/window/curve_to_hear.h"
#include "ui/catalogue.h"
#include "ui/qt/clickable_label.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/label_text.h"
#include "ui/qt/label_words.h"
#include "ui/qt/qt_color.h"
#include "ui/qt/window_colors.h"

namespace curvata {
namespace {

Qt::Alignment AlignmentOf(Align align) {
  return (align == Align::Center ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
}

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

ExerciseForm::ExerciseForm(ExerciseWindow& exercise, const ScreenInfo& screen, QWidget* parent)
    : QWidget(parent), exercise_(exercise), screen_(screen) {
  const WindowColors colors = WindowColors::Light();
  setPalette(colors.Palette());
  setAutoFillBackground(false);
  // The surface's image covers the whole form: nothing under it needs painting first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  QFont font(InstalledFace("Times New Roman"));
  font.setPointSizeF(12);
  setFont(font);
  setFocusPolicy(Qt::StrongFocus);

  const Layout layout = exercise_.layout();
  const QSize size = PixelSize(ClientRect(layout), screen_);
  setFixedSize(size);
  surface_ = std::make_unique<ImageSurface>(size, DrawingUnitTwipsX(layout, screen_) / screen_.twipsPerPixelX,
                                            DrawingUnitTwipsY(layout, screen_) / screen_.twipsPerPixelY,
                                            FromQColor(colors.background), devicePixelRatioF());
  CreateControls();
  installEventFilter(this);
}

ExerciseForm::~ExerciseForm() {
  if (loaded_) exercise_.Unload();
}

// The window is closed at once; Qt deletes the widgets a little later, and by then
// a new window may already draw for the same exercise.
void ExerciseForm::closeEvent(QCloseEvent* event) {
  emit ToneStopped();
  if (loaded_) exercise_.Unload();
  loaded_ = false;
  QWidget::closeEvent(event);
}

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

void ExerciseForm::Load(std::int16_t programMode) {
  if (exercise_.IsLoaded()) return;
  exercise_.Load(*surface_, *vaxis_, programMode);
  loaded_ = true;
  Render();
}

QWidget* ExerciseForm::Widget(Control control, int index) const {
  if (index < 0 || index >= ElementCount(control)) return nullptr;
  return widgets_[static_cast<std::size_t>(FlatIndex(control, index))];
}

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

std::vector<QRect> ExerciseForm::PartsToShow() const {
  // Words keep a few pixels from the view's edge, where they would look cut.
  constexpr int kRoom = 4;
  std::vector<QRect> parts;
  std::vector<QRect> read;
  for (const ControlSpec& row : ControlTable()) {
    const QWidget* widget = Widget(row.control, row.index);
    if (!widget->isVisibleTo(this) || row.control == Control::picVaxis) continue;
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      // A button's frame may go past the view's edge; its caption may not.
      const int width = std::min(button->fontMetrics().horizontalAdvance(button->text()) + 2 * kRoom, button->width());
      parts.push_back(QRect(button->x() + (button->width() - width) / 2, button->y(), width, button->height()));
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->text().isEmpty()) continue;
      const int room = label->frameWidth() + kRoom;
      const QRect words = WordsOf(*label).adjusted(-room, 0, room, 0).translated(label->pos());
      if (IsNumberLabel(row.control)) parts.push_back(words);
      else if (row.control == Control::lblErrorMess) read.insert(read.begin(), words);
      else read.push_back(words);
    } else {
      parts.push_back(widget->geometry());  // an option
    }
  }
  if (const QWidget* caption = Widget(Control::picVaxis); caption->isVisibleTo(this)) parts.push_back(caption->geometry());
  parts.insert(parts.end(), read.begin(), read.end());
  return parts;
}

void ExerciseForm::MoveFocus() {
  if (!isVisible()) return;
  const auto at = std::find(widgets_.begin(), widgets_.end(), focusWidget());
  std::optional<std::pair<Control, int>> focused;
  if (at != widgets_.end()) {
    const ControlSpec& row = ControlTable()[static_cast<std::size_t>(at - widgets_.begin())];
    focused = {row.control, row.index};
  }
  switch (exercise_.FocusAfterInput(focused)) {
    case FocusMove::ToDefaultButton: Widget(exercise_.View().defaultButton)->setFocus(); break;
    case FocusMove::ToWindow: setFocus(); break;
    case FocusMove::Stay:
      if (focusWidget() == nullptr) setFocus();
      break;
  }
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

void ExerciseForm::paintEvent(QPaintEvent*) { QPainter(this).drawImage(0, 0, surface_->Image()); }

void ExerciseForm::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  const QPointF at = event->position();
  Handle([&] { exercise_.PointerDown(at.x() * screen_.twipsPerPixelX, at.y() * screen_.twipsPerPixelY); });
}

void ExerciseForm::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
  const QPointF at = event->position();
  Handle([&] { exercise_.PointerMove(at.x() * screen_.twipsPerPixelX, at.y() * screen_.twipsPerPixelY); });
}

void ExerciseForm::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
  Handle([&] { exercise_.PointerUp(); });
}

bool ExerciseForm::MovePen(int key) {
  static constexpr std::pair<int, PenMove> kArrows[] = {
      {Qt::Key_Up, PenMove::Up}, {Qt::Key_Down, PenMove::Down}, {Qt::Key_Left, PenMove::Left}, {Qt::Key_Right, PenMove::Right}};
  if (!SketchOpen(exercise_.State())) return false;
  for (const auto& [arrow, move] : kArrows) {
    if (key != arrow) continue;
    Handle([&] { exercise_.PenKey(move); });
    // The pen's height is heard as it moves, so that the sketch can be drawn by ear.
    if (const std::vector<float> tone = exercise_.PenToneNow(); !tone.empty()) emit ToneAsked(tone);
    return true;
  }
  return false;
}

void ExerciseForm::Listen(int number) {
  const std::vector<float> tone = ToneOfNumber(exercise_, number);
  if (!tone.empty()) emit ToneAsked(tone);
}

namespace {

// The graph a listening key names: Alt with the key of digit 1, 2 or 3, found on Linux by its
// place on the keyboard too, since Alt with that key types "&", "é" or a quote on a French layout.
int ListeningNumber(const QKeyEvent& key) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return 0;
  if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_3) return key.key() - Qt::Key_0;
#ifdef Q_OS_LINUX
  // The xkb key codes (evdev's plus 8) of the digit row's first three keys, under X11 and Wayland.
  constexpr quint32 kDigitRow1 = 10;
  const quint32 code = key.nativeScanCode();
  return code >= kDigitRow1 && code < kDigitRow1 + 3 ? static_cast<int>(code - kDigitRow1) + 1 : 0;
#else
  return 0;
#endif
}

}  // namespace

bool ExerciseForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (const int number = ListeningNumber(*key); number != 0) {
      Listen(number);
      return true;
    }
    if (key->key() == Qt::Key_Escape) emit ToneStopped();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      bool pressed = false;
      Handle([&] { pressed = exercise_.PressDefaultButton(); });
      if (pressed) return true;
    } else if (key->modifiers() == Qt::NoModifier && MovePen(key->key())) {
      return true;
    } else if (key->text().size() == 1 && (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == Qt::NoModifier) {
      const int c = key->text().at(0).unicode();
      const bool digit = c >= '1' && c <= '3' && !(key->modifiers() & Qt::ShiftModifier);
      // D says the sketch so far while a story is drawn.
      const bool read = (c == 'd' || c == 'D') && exercise_.State().DrawMode != 0;
      if (digit || read) {
        Handle([&] { exercise_.KeyPress(c); });
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace curvata
