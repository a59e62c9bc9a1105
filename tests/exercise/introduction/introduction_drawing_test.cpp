// What the introduction draws: the height graphs and the car's speed graph, in
// both layouts, as recorded strokes and captions.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/lesson_player.h"

namespace curvata::testing {
namespace {

// Plays the lesson to a given graph and compares the recorded strokes by their index, so the order
// of drawing is part of what is tested. Coordinates are offsets from the layout's origin, with
// negative y above the time axis, which lets both layouts share the same numbers. Strokes 0 to 3
// are the axes and the graphs follow from 4. This tolerance absorbs the rounding of float sums.
constexpr float kTolerance = 1e-3f;

class IntroductionDrawing : public ::testing::TestWithParam<LayoutFigures> {
 protected:
  LessonPlayer p{GetParam()};
  const float ox = GetParam().originX;
  const float oy = GetParam().originY;

  // A stroke from (ox + x1, oy + y1) to (ox + x2, oy + y2).
  void ExpectStroke(std::size_t i, float x1, float y1, float x2, float y2, Color color) const {
    // A failed assertion leaves only this helper, which is enough to keep the index below from
    // running past the strokes; the calling test goes on.
    ASSERT_LT(i, p.surface.strokes.size());
    const RecordedStroke& s = p.surface.strokes[i];
    SCOPED_TRACE(::testing::Message() << "stroke " << i);
    EXPECT_NEAR(s.from.x, ox + x1, kTolerance);
    EXPECT_NEAR(s.from.y, oy + y1, kTolerance);
    EXPECT_NEAR(s.to.x, ox + x2, kTolerance);
    EXPECT_NEAR(s.to.y, oy + y2, kTolerance);
    EXPECT_EQ(s.color, color);
  }
  // A straight graph drawn thick: twice, the second time one unit lower.
  void ExpectThick(std::size_t i, float x1, float y1, float x2, float y2, Color color) const {
    ExpectStroke(i, x1, y1, x2, y2, color);
    ExpectStroke(i + 1, x1, y1 + 1, x2, y2 + 1, color);
  }
  std::string VerticalCaption() const {
    std::string letters;
    // The caption is joined in the order it was printed, so the comparison does not depend on how
    // its letters are split into lines.
    for (const PrintedLine& line : p.vaxis.lines) letters += line.text;
    return letters;
  }
  void ExpectAxes() const {
    // The four strokes are checked for colour, but only 1 and 3, the two lines of the time axis,
    // for their place as well.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(p.surface.strokes.at(i).color, kBlack) << "stroke " << i;
    ExpectStroke(1, 0, 0, 568, 0, kBlack);
    ExpectStroke(3, -1, 1, 568, 1, kBlack);
  }
};

TEST_P(IntroductionDrawing, FirstScreenShowsARisingHeightGraph) {
  ASSERT_EQ(p.surface.strokes.size(), 6u);
  ExpectAxes();
  // The line stops at 454.4, which is 80 % of the axis's 568 units.
  ExpectThick(4, 1, -1, 454.4f, -350, kGreen);
  EXPECT_EQ(p.Text(Control::lblHaxis), "time");
  EXPECT_EQ(VerticalCaption(), "height");
}

TEST_P(IntroductionDrawing, QuestionOneAddsAFallingRedAndALevelBlueGraph) {
  p.Play("TC");
  ASSERT_EQ(p.surface.strokes.size(), 10u);
  // With 350 units as the full height, red falls from 315 (90 %) to 35 (10 %) and blue stays at
  // 210 (60 %). The green pair keeps indexes 4 and 5, so these start at 6.
  ExpectThick(6, 1, -315, 568, -35, kRed);
  ExpectThick(8, 1, -210, 568, -210, kBlue);
}

// The car slows to a stop, sits still on the axis and speeds up again, once on
// each of the two base lines; it ends 21 units beyond the axis.
TEST_P(IntroductionDrawing, SpeedGraphSlowsSitsStillAndSpeedsUp) {
  p.Play("TC1C3C");
  // A pass is 13 strokes down, one at rest and 12 up, 26 in all. With the axes that makes 4 + 2 *
  // 26 = 56 strokes: the first pass takes 4 to 29, the second 30 to 55.
  constexpr std::size_t kFall = 13, kRise = 12, kPass = kFall + 1 + kRise;
  ASSERT_EQ(p.surface.strokes.size(), 4 + 2 * kPass);
  ExpectAxes();
  for (std::size_t pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(::testing::Message() << "pass " << pass);
    const std::size_t first = 4 + pass * kPass;
    const float base = static_cast<float>(pass);
    for (std::size_t i = first; i < first + kPass; ++i) EXPECT_EQ(p.surface.strokes[i].color, kGreen);
    ExpectStroke(first, 0, base - 164.5f, 4.1764708f, base - 164.5f, kGreen);
    EXPECT_NEAR(p.surface.strokes[first + kFall - 1].to.x, ox + 284, kTolerance);
    EXPECT_NEAR(p.surface.strokes[first + kFall - 1].to.y, oy + base, kTolerance);
    ExpectStroke(first + kFall, 284, base, 314, base, kGreen);
    EXPECT_EQ(p.surface.strokes[first + kFall].kind, Stroke::Line);
    // The rise begins at 305, before the resting line ends at 314, so the two overlap by 9 units.
    // It is as wide as the fall, 284 units, and so ends at 589.
    EXPECT_NEAR(p.surface.strokes[first + kFall + 1].from.x, ox + 305, kTolerance);
    EXPECT_NEAR(p.surface.strokes[first + kFall + 1].from.y, oy + base, kTolerance);
    EXPECT_NEAR(p.surface.strokes[first + kPass - 1].to.x, ox + 589, kTolerance);
    EXPECT_NEAR(p.surface.strokes[first + kPass - 1].to.y, oy + base - 164.5f, kTolerance);
  }
  const auto rightmost = std::max_element(p.surface.strokes.begin(), p.surface.strokes.end(),
                                          [](const RecordedStroke& a, const RecordedStroke& b) { return a.to.x < b.to.x; });
  // Subtracting the axis's own end cancels the origin: 589 - 568 = 21.
  EXPECT_NEAR(rightmost->to.x - p.surface.strokes[1].to.x, 21, kTolerance);
  EXPECT_EQ(p.Text(Control::lblHaxis), "time");
  EXPECT_EQ(VerticalCaption(), "speed");
}

TEST_P(IntroductionDrawing, QuestionsDrawNothing) {
  p.Play("TC1C3C");
  const std::size_t speedGraph = p.surface.strokes.size();
  // Answers questions 3, 4 and 5 with a miss and then the right number each. It stops before the
  // last Continue, which would hand over to practice.
  p.Play("C13C32C21");
  EXPECT_EQ(p.surface.strokes.size(), speedGraph);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, IntroductionDrawing, ::testing::ValuesIn(kLayouts), LayoutName);

}  // namespace
}  // namespace curvata::testing
