#include "exercise/qt/exercise_form.h"

#include "exercise/qt/key_stroke.h"
#include "exercise/window/key_map.h"

namespace curvata {

// The form and every control pass their keys here first: the key map says which the window
// takes, whatever control has the focus.
bool ExerciseForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && TakeKey(*static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

bool ExerciseForm::TakeKey(const QKeyEvent& key) {
  const KeyInput input = KeyInputOf(KeyStrokeOf(key), exercise_);
  switch (input.effect) {
    case KeyEffect::Pass: return false;
    case KeyEffect::Ignore: return true;
    case KeyEffect::Type: Handle([&] { exercise_.KeyPress(input.value); }); return true;
    case KeyEffect::MovePen: MovePen(static_cast<PenMove>(input.value)); return true;
    case KeyEffect::PressDefault: {
      bool pressed = false;
      Handle([&] { pressed = exercise_.PressDefaultButton(); });
      return pressed;
    }
    case KeyEffect::Listen: Listen(input.value); return true;
    case KeyEffect::StopTone: emit ToneStopped(); return false;
    case KeyEffect::Watch: Handle([&] { exercise_.AskToWatch(); }); return true;
  }
  return false;
}

}  // namespace curvata
