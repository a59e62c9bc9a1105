/*
 * Finds the curve a number stands for on the screen at this moment and turns it into a tone. The
 * introduction goes by which controls are visible, the practice by the slots of the current
 * problem.
 */
#include "exercise/window/curve_to_hear.h"

#include <optional>

#include "exercise/curves/curve_profile.h"
#include "exercise/hearing/curve_tone.h"
#include "exercise/introduction/introduction.h"

namespace curvata {
namespace {

bool AnyShown(const ExerciseView& view, Control row) {
  for (int n = 1; n <= 3; ++n) {
    if (view(row, n).visible) return true;
  }
  return false;
}

std::optional<CurveProfile> IntroductionCurve(const ExerciseWindow& window, int number) {
  const ExerciseView& view = window.View();
  if (AnyShown(view, Control::lblGRAnsClick)) return ProfileOfShape(window.layout(), HeightGraphShape(number));
  // From here on one curve is on screen, so the number no longer matters.
  if (view(Control::btnTallerShorter, 0).visible) return ProfileOfShape(window.layout(), HeightGraphShape(2));
  return ProfileOfCarSpeed(window.layout());
}

std::optional<CurveProfile> PracticeCurve(const ExerciseWindow& window, int number) {
  const ExerciseState& s = window.State();
  // After the right answer the wrong curves are gone.
  const bool answered = AnyShown(window.View(), Control::lblRight);
  // Slot 1 holds the right curve. With graph numbers 3, 1, 2 in slots 1 to 3, number 1 finds slot
  // 2 before the right answer and nothing after it.
  for (int slot = answered ? 1 : 3; slot >= 1; --slot) {
    if (s.GraphNumber[static_cast<std::size_t>(slot)] == number) {
      return ProfileOfShape(window.layout(), s.CurveShape[static_cast<std::size_t>(slot)]);
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<float> ToneOfNumber(const ExerciseWindow& window, int number) {
  if (!window.IsLoaded() || number < 1 || number > 3) return {};
  const std::optional<CurveProfile> curve =
      window.State().IntroMode == -1 ? IntroductionCurve(window, number) : PracticeCurve(window, number);
  // No curve gives an empty tone, not an error.
  return curve ? CurveTone(*curve) : std::vector<float>{};
}

}  // namespace curvata
