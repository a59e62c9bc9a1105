#include "exercise/qt/exercise_form.h"
#include "exercise/qt/watch_form.h"
#include "ui/qt/motion_setting.h"

namespace curvata {

WatchForm* ExerciseForm::Watching() const { return watch_; }

void ExerciseForm::OpenWatchAsked() {
  const std::optional<WatchOffer> offer = exercise_.TakeWatchAsked();
  if (!offer || watch_ != nullptr) return;
  const Layout layout = exercise_.layout();
  WatchShow show(*offer, WatchedHeights(*offer, layout, exercise_.CurrentSketch().Heights()), layout,
                 WatchTextsOf(*offer, exercise_.View(), exercise_.State()));
  // The desktop's animations switched off: the student asked for less motion.
  watch_ = new WatchForm(std::move(show), DesktopAsksForLessMotion(), this);
  connect(watch_, &WatchForm::ToneAsked, this, &ExerciseForm::ToneAsked);
  connect(watch_, &WatchForm::ToneStopped, this, &ExerciseForm::ToneStopped);
  // The focus goes back to the button that opened the view, or to the window.
  connect(watch_, &QDialog::finished, this, [this, button = offer->button] {
    QWidget* opener = Widget(button);
    window()->activateWindow();
    (opener->isVisible() ? opener : static_cast<QWidget*>(this))->setFocus();
  });
  watch_->Open();
}

}  // namespace curvata
