#include "exercise/hearing/curve_tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise/curves/curve_shapes.h"

namespace curvata {
namespace {

constexpr double kWindow = 0.1;  // seconds: a twentieth of the tone, 5 % of the graph's width

// The pitch heard in a window of the tone, from how often it crosses zero; 0 where it is silent.
double HeardPitch(const std::vector<float>& tone, double from) {
  const auto first = static_cast<std::size_t>(from * kToneRate);
  const auto last = static_cast<std::size_t>((from + kWindow) * kToneRate);
  int crossings = 0;
  float loudest = 0;
  for (std::size_t j = first + 1; j < last && j < tone.size(); ++j) {
    if ((tone[j - 1] < 0) != (tone[j] < 0)) ++crossings;
    loudest = std::max(loudest, std::abs(tone[j]));
  }
  return loudest < 0.01f ? 0 : crossings / 2.0 / kWindow;
}

TEST(CurveTone, MapsTheGraphsHeightOntoTwoOctavesLowForLow) {
  EXPECT_DOUBLE_EQ(PitchOfHeight(0), 220);
  EXPECT_DOUBLE_EQ(PitchOfHeight(50), 440);
  EXPECT_DOUBLE_EQ(PitchOfHeight(100), 880);
  EXPECT_DOUBLE_EQ(PitchOfHeight(-3), 220);
  EXPECT_DOUBLE_EQ(PitchOfHeight(120), 880);
}

// In every window away from a tick, the pitch heard is the pitch of the curve's height there:
// it rises and falls where the curve does, and is silent where there is no curve.
TEST(CurveTone, ItsPitchFollowsTheCurveOfEveryShape) {
  for (int shape = 1; shape <= kCurveShapes; ++shape) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    const CurveProfile profile = ProfileOfShape(Layout::Large, shape);
    const std::vector<float> tone = CurveTone(profile);
    ASSERT_EQ(tone.size(), static_cast<std::size_t>(kToneRate * kToneSeconds));
    const std::vector<double> ticks = AxisTicks(profile);
    for (double from = 0; from + kWindow <= kToneSeconds; from += kWindow) {
      // The window's stretch of the curve: five places a hundredth of the width apart.
      const auto first = static_cast<std::size_t>(std::lround(from / kToneSeconds * 100));
      double low = 1e9;
      double high = -1e9;
      bool gap = false;
      for (std::size_t i = first; i <= first + 5 && i < profile.size(); ++i) {
        gap = gap || std::isnan(profile[i]);
        low = std::min(low, profile[i]);
        high = std::max(high, profile[i]);
      }
      const bool nearTick = std::any_of(ticks.begin(), ticks.end(), [&](double t) { return t > from - 0.02 && t < from + kWindow; });
      const double heard = HeardPitch(tone, from);
      if (gap) {
        if (std::isnan(profile[first]) && std::isnan(profile[std::min(first + 5, profile.size() - 1)]) && !nearTick) {
          EXPECT_EQ(heard, 0) << "at " << from << " s, where there is no curve";
        }
        continue;
      }
      if (nearTick || high - low > 12) continue;  // a tick, or a sudden drop, sounds there
      const double expected = PitchOfHeight(profile[first + 2]);
      EXPECT_NEAR(heard, expected, expected * 0.08 + 10) << "at " << from << " s, height " << profile[first + 2];
    }
  }
}

// Where a curve breaks off (the first graph's line ends at 80 % of the width), the tone fades out
// smoothly: no sample bends the wave more sharply than a sine at the top pitch does (a click is a
// sudden bend), and then it is silent.
TEST(CurveTone, FadesOutWithoutAClickWhereTheCurveEnds) {
  const std::vector<float> tone = CurveTone(ProfileOfShape(Layout::Large, 11));
  const double step = 2 * 3.14159265 * kTopPitch / kToneRate;
  const double sharpest = 0.3 * step * step * 1.05 + 0.003;  // the fade's own bend is the 0.003
  for (auto j = static_cast<std::size_t>(1.5 * kToneRate); j < static_cast<std::size_t>(1.8 * kToneRate); ++j) {
    ASSERT_LE(std::abs(tone[j] - 2 * tone[j - 1] + tone[j - 2]), sharpest)
        << "a click at " << static_cast<double>(j) / kToneRate << " s";
  }
  EXPECT_GT(HeardPitch(tone, 1.45), 0) << "the line sounds up to its end";
  EXPECT_EQ(HeardPitch(tone, 1.7), 0) << "and is silent after it";
}

// The introduction's graph 1, the straight fall from 90 % of the height to 10 %, sounds the same
// contour as the page plays it (web/tests/listening.test.js checks the same windows).
TEST(CurveTone, SoundsTheStraightFallFromNinetyToTenPercent) {
  const std::vector<float> tone = CurveTone(ProfileOfShape(Layout::Small, 13));
  for (const double at : {0.05, 0.3, 0.55, 0.8}) {
    const double expected = 220 * std::pow(4, (90 - 80 * (at + 0.025)) / 100);
    EXPECT_NEAR(HeardPitch(tone, at * kToneSeconds), expected, expected * 0.08 + 10) << "at " << at * 100 << " %";
  }
}

// A tick where the curve comes down to the time axis: the places are the shapes' own points
// on the axis, as hundredths of the width, at two seconds for the whole width.
TEST(CurveTone, TicksWhereTheCurveComesDownToTheAxis) {
  struct Ticks {
    int shape;
    std::vector<double> at;  // percent of the width
  };
  const Ticks kTicks[] = {
      {1, {50}}, {3, {0, 60, 100}}, {5, {0}}, {12, {0}}, {13, {}}, {14, {}}, {16, {61}}, {19, {65}}, {20, {}},
  };
  for (const Ticks& t : kTicks) {
    SCOPED_TRACE("shape " + std::to_string(t.shape));
    const std::vector<double> ticks = AxisTicks(ProfileOfShape(Layout::Small, t.shape));
    ASSERT_EQ(ticks.size(), t.at.size());
    for (std::size_t k = 0; k < ticks.size(); ++k) EXPECT_NEAR(ticks[k], t.at[k] / 100 * kToneSeconds, 0.025);
  }
  // Heard: louder than the tone alone, right after the tick.
  const std::vector<float> tone = CurveTone(ProfileOfShape(Layout::Large, 1));
  float loudest = 0;
  for (std::size_t j = kToneRate; j < kToneRate + kToneRate / 100; ++j) loudest = std::max(loudest, std::abs(tone[j]));
  EXPECT_GT(loudest, 0.45f);
}

}  // namespace
}  // namespace curvata
