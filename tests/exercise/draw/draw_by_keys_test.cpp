// A student who draws by keys alone, as a blind student does, can draw every story right: a
// steep run drawn with the pen is the run it is, and only a step of many presses is sudden.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "exercise/window/exercise_window.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"

namespace curvata {
namespace {

constexpr double kStep = 4;   // places one Right goes on
constexpr double kRise = 5;   // hundredths of the height one Up or Down goes

// The height of a traced story's graph at a place, between its points.
double HeightAt(const std::vector<std::array<double, 2>>& points, double place) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const auto [x0, y0] = points[i - 1];
    const auto [x1, y1] = points[i];
    if (place <= x1) return x1 > x0 ? y0 + (y1 - y0) * (std::max(place, x0) - x0) / (x1 - x0) : y1;
  }
  return points.back()[1];
}

// Up or Down until the pen is as near `height` as its steps go; on the axis where the graph comes
// within a step of it, as a student who hears the story's zero goes down to it.
double PressTo(ExerciseWindow& window, double pen, double height) {
  const int presses = static_cast<int>(std::lround(((height < kRise ? 0 : height) - pen) / kRise));
  for (int i = 0; i < std::abs(presses); ++i) window.PenKey(presses > 0 ? PenMove::Up : PenMove::Down);
  return std::clamp(pen + presses * kRise, 0.0, 100.0);
}

TEST(DrawByKeys, EveryStoryDrawnWithTheKeyboardsPenAloneIsRight) {
  for (int story = 1; story <= 20; ++story) {
    testing::ScriptedRandom random;
    testing::RecordingSurface surface;
    testing::RecordingCaptionBox vaxis;
    ExerciseWindow window(Layout::Large, 15, 15, random);
    window.ChooseProblems({story});
    window.Load(surface, vaxis, static_cast<std::int16_t>(Program::Draw));
    const auto traced = testing::TracedSketch(story);
    // The pen starts halfway up at the left: first to the story's start, then a Right at a time,
    // each followed by the steps up or down to where the story's graph is there.
    double pen = PressTo(window, 50, HeightAt(traced, 0));
    for (double place = kStep; place <= 100; place += kStep) {
      window.PenKey(PenMove::Right);
      pen = PressTo(window, pen, HeightAt(traced, place));
    }
    window.Click(Control::btnCheck, 0);
    const std::string verdict = window.View()(Control::lblErrorMess).text;
    EXPECT_EQ(verdict.substr(0, verdict.find('\r')), "Right!") << "story " << story;
  }
}

}  // namespace
}  // namespace curvata
