#include "exercise/window/curve_to_hear.h"

#include <gtest/gtest.h>

#include <string>

#include "exercise/hearing/curve_tone.h"
#include "support/lesson_data.h"
#include "support/practice_harness.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"

namespace curvata::testing {
namespace {

std::vector<float> ToneOfShape(int shape) { return CurveTone(ProfileOfShape(Layout::Large, shape)); }

// The introduction: its first graph (the rising line, shape 11) for every key; then the three
// height graphs by number (1 the falling line, shape 13; 2 the rising one; 3 the level one, 14);
// then the speed graph for every key.
TEST(CurveToHear, TheIntroductionsGraphs) {
  ScriptedRandom random;
  ExerciseWindow window(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen),
                        DrawingUnitTwipsY(Layout::Large, kLargeScreen), random);
  EXPECT_TRUE(ToneOfNumber(window, 1).empty()) << "no window, no tone";
  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  window.Load(surface, vaxis, 1);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ToneOfNumber(window, n), ToneOfShape(11)) << n;
  window.ClickTallerShorter(0);
  window.ClickContinue();
  EXPECT_EQ(ToneOfNumber(window, 1), ToneOfShape(13));
  EXPECT_EQ(ToneOfNumber(window, 2), ToneOfShape(11));
  EXPECT_EQ(ToneOfNumber(window, 3), ToneOfShape(14));
  EXPECT_TRUE(ToneOfNumber(window, 0).empty());
  EXPECT_TRUE(ToneOfNumber(window, 4).empty());
  window.KeyPress('1');
  window.ClickContinue();
  window.KeyPress('3');
  window.ClickContinue();
  const std::vector<float> car = CurveTone(ProfileOfCarSpeed(Layout::Large));
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(ToneOfNumber(window, n), car) << "the speed graph, " << n;
  window.ClickContinue();
  EXPECT_EQ(ToneOfNumber(window, 2), car) << "with its parts numbered";
}

// The practice: each number its own curve while the three are drawn; after the right answer,
// only the right one, which is still drawn.
TEST(CurveToHear, ThePracticesGraphsWhileTheyAreDrawn) {
  ScriptedRandom random;
  PracticeWindow practice(random);
  const ExerciseState& s = practice.State();
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(ToneOfNumber(practice.window, practice.NumberOfSlot(slot)), ToneOfShape(s.CurveShape[static_cast<std::size_t>(slot)]))
        << "slot " << slot;
  }
  practice.Solve(1);
  EXPECT_EQ(ToneOfNumber(practice.window, practice.NumberOfSlot(1)), ToneOfShape(s.CurveShape[1]));
  const std::string right = practice.View()(Control::lblAnsClick, practice.NumberOfSlot(1)).description;
  EXPECT_NE(right.find(ShownLessonText("/curveDescriptions/shapes/" + std::to_string(s.CurveShape[1]))), std::string::npos)
      << "the right number still names its curve: " << right;
  for (int slot = 2; slot <= 3; ++slot) {
    const int number = practice.NumberOfSlot(slot);
    EXPECT_TRUE(ToneOfNumber(practice.window, number).empty());
    EXPECT_EQ(practice.View()(Control::lblAnsClick, number).description, "Graph " + std::to_string(number))
        << "an erased curve is neither heard nor described";
  }
  practice.window.Unload();
  EXPECT_TRUE(ToneOfNumber(practice.window, 1).empty());
}

}  // namespace
}  // namespace curvata::testing
