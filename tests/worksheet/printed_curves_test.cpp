#include "worksheet/printed_curves.h"

#include <gtest/gtest.h>

#include <set>

namespace curvata {
namespace {

TEST(PrintedCurves, EachNumberHasItsOwnPatternAndADarkColour) {
  EXPECT_EQ(GraphNumberOfColor(kRed), 1);
  EXPECT_EQ(GraphNumberOfColor(kGreen), 2);
  EXPECT_EQ(GraphNumberOfColor(kBlue), 3);
  EXPECT_EQ(GraphNumberOfColor(kBlack), 0);
  std::set<std::vector<double>> patterns;
  for (int n = 1; n <= 3; ++n) {
    const CurvePrint& print = PrintOf(n);
    patterns.insert({print.dashes.begin(), print.dashes.end()});
    // Rec. 601 grey, as a black-and-white copier sees it: well below the white of the page.
    const double grey = 0.299 * RedOf(print.color) + 0.587 * GreenOf(print.color) + 0.114 * BlueOf(print.color);
    EXPECT_LT(grey, 110) << "graph " << n;
  }
  EXPECT_EQ(patterns.size(), 3u);
}

// The axis is two lines, at 386 and 387; a curve's stretch on either is lifted, nothing else moves.
TEST(PrintedCurves, OnlyCurveStretchesAlongTheAxisAreLifted) {
  const std::vector<RecordedStroke> drawn = {
      {Stroke::Line, {96, 386}, {664, 386}, kBlack},
      {Stroke::Continued, {96, 387}, {664, 387}, kBlack},
      {Stroke::Line, {96, 386}, {664, 386}, kRed},
      {Stroke::Continued, {300, 387}, {664, 387}, kBlue},
      {Stroke::Line, {96, 200}, {664, 200}, kGreen},
      {Stroke::Line, {300, 100}, {300, 386}, kGreen},
  };
  const std::vector<RecordedStroke> printed = LiftedOffTheAxis(drawn);
  ASSERT_EQ(printed.size(), drawn.size());
  EXPECT_EQ(printed[0].from.y, 386);
  EXPECT_EQ(printed[1].to.y, 387);
  EXPECT_EQ(printed[2].from.y, 386 - kOffAxisLift);
  EXPECT_EQ(printed[2].to.y, 386 - kOffAxisLift);
  EXPECT_EQ(printed[3].kind, Stroke::Line) << "drawn from its own start, not from the pen on the axis";
  EXPECT_EQ(printed[3].from, (PointF{300, 387 - kOffAxisLift}));
  EXPECT_EQ(printed[4].from.y, 200);
  EXPECT_EQ(printed[5].to.y, 386) << "a drop to the axis still reaches it";
}

}  // namespace
}  // namespace curvata
