#pragma once
// The exercise window opened as the main window opens it, the form in a sub-window of
// a shown MDI area, but on a seeded random source so that a session can be replayed.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdint>

#include "exercise/qt/exercise_form.h"
#include "shell/qt/fixed_sub_window.h"
#include "ui/screen_info.h"
#include "ui/seeded_random.h"

namespace curvata::bench {

class ExerciseHost {
 public:
  ExerciseHost(const ScreenInfo& screen, std::uint64_t seed)
      : screen_(screen),
        random_(seed),
        exercise_(LayoutOf(screen), DrawingUnitTwipsX(LayoutOf(screen), screen),
                  DrawingUnitTwipsY(LayoutOf(screen), screen), random_) {
    area_.resize(screen.widthPx, screen.heightPx - 60);
    area_.show();
    QApplication::processEvents();
  }
  ~ExerciseHost() { Close(); }

  // A new form with its widgets in a new sub-window; nothing is started yet.
  ExerciseForm& Create() {
    form_ = new ExerciseForm(exercise_, screen_);
    window_ = NewExerciseSubWindow(area_, form_);
    return *form_;
  }
  void Show() {
    window_->show();
    form_->setFocus();
    QApplication::processEvents();
  }
  void Close() {
    if (window_ == nullptr) return;
    window_->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    window_ = nullptr;
    form_ = nullptr;
  }

  // A key typed into the window: the digits answer, Enter presses the default button.
  void Type(Qt::Key key, const QString& text) const {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(form_, &press);
  }
  void Digit(int n) const { Type(static_cast<Qt::Key>(Qt::Key_0 + n), QString::number(n)); }
  void Enter() const { Type(Qt::Key_Return, QStringLiteral("\r")); }
  // A left click in the middle of a control.
  void Click(Control control, int index = 0) const {
    QWidget* widget = form_->Widget(control, index);
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
  }

  ExerciseForm& form() const { return *form_; }
  const ExerciseState& state() const { return exercise_.State(); }
  // What the window told since the last take: a pick judged, the pass or the program ended.
  ExerciseEvents TakeEvents() { return exercise_.TakeEvents(); }

 private:
  static Layout LayoutOf(const ScreenInfo& screen) {
    return ScreenTestSmall(screen) == -1 ? Layout::Small : Layout::Large;
  }

  ScreenInfo screen_;
  SeededRandomSource random_;
  ExerciseWindow exercise_;
  QMdiArea area_;
  ExerciseForm* form_ = nullptr;
  QMdiSubWindow* window_ = nullptr;
};

}  // namespace curvata::bench
