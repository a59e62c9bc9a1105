#include "exercise/qt/exercise_form.h"

#include "exercise/window/curve_to_hear.h"

namespace curvata {

void ExerciseForm::Listen(int number) {
  const std::vector<float> tone = ToneOfNumber(exercise_, number);
  if (!tone.empty()) emit ToneAsked(tone);
}

void ExerciseForm::MovePen(PenMove move) {
  Handle([&] { exercise_.PenKey(move); });
  // The pen's height is heard as it moves, so that the sketch can be drawn by ear.
  if (const std::vector<float> tone = exercise_.PenToneNow(); !tone.empty()) emit ToneAsked(tone);
}

}  // namespace curvata
