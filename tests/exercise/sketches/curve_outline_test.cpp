// Which level stretch of a story's graph a sketch must have too: one long and flat enough to be
// part of the story, not a pause of the hand.
#include "exercise/sketches/curve_outline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace curvata {
namespace {

// A level stretch over the first `places` places, rising by `rise` hundredths from end to end.
CurveProfile Stretch(int places, double rise) {
  CurveProfile profile(kProfileSamples, std::nan(""));
  for (int p = 0; p < places; ++p) profile[static_cast<std::size_t>(p)] = 50 + rise * p / (places - 1);
  return profile;
}

TEST(CurveOutline, ALevelRunIsFirmFromFifteenPlacesThatStrayNoMoreThanThreeHundredths) {
  struct Case {
    int places;
    double rise;
    bool firm;
  };
  const Case cases[] = {{14, 0, false}, {15, 0, true}, {40, 0, true}, {40, 2.5, true}, {40, 4, false}};
  for (const Case& c : cases) {
    const CurveOutline outline = OutlineOf(Stretch(c.places, c.rise));
    ASSERT_EQ(outline.runs.size(), 1u) << c.places;
    EXPECT_EQ(outline.runs[0].run, Run::Level) << c.places << " places, " << c.rise;
    EXPECT_EQ(outline.runs[0].firm, c.firm) << c.places << " places, " << c.rise;
  }
}

}  // namespace
}  // namespace curvata
