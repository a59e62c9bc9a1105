#include "exercise/sketches/sketch_verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exercise/problems/problem_bank.h"
#include "exercise/sketches/outline_words.h"
#include "exercise/sketches/sketch.h"
#include "support/lesson_data.h"

namespace curvata {
namespace {

using testing::TracedSketch;

using Points = std::vector<SketchPoint>;

// A sketch as a student's pen draws it through the points, one drag.
CurveProfile Drawn(const Points& points) {
  Sketch sketch;
  sketch.PenDown(points.front());
  for (const SketchPoint& p : points) sketch.DrawTo(p);
  return sketch.Heights();
}

// Each story's graph as a student would draw it from the story.
Points Traced(int problem) {
  Points points;
  for (const auto& [place, height] : TracedSketch(problem)) points.push_back({place, height});
  return points;
}

// The same drawn by an unsteady hand: every place off by up to three hundredths.
CurveProfile Wobbly(CurveProfile heights) {
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (!std::isnan(heights[i])) heights[i] = std::clamp(heights[i] + 3 * std::sin(static_cast<double>(i) * 1.7), 0.0, 100.0);
  }
  return heights;
}

// The same a little higher, or a little lower where it would leave the graph.
CurveProfile Shifted(CurveProfile heights) {
  for (double& h : heights) h = h > 90 ? h - 4 : h + 4;
  return heights;
}

// Each problem's story is told by the curve shape of its own number.
CurveProfile Story(int problem) { return ProfileOfShape(Layout::Large, problem); }

TEST(SketchVerdict, EachStoryTracedByHandIsRightWobblyAndShiftedToo) {
  for (int problem = 1; problem <= kProblemCount; ++problem) {
    const Points traced = Traced(problem);
    for (const CurveProfile& sketch : {Drawn(traced), Wobbly(Drawn(traced)), Shifted(Drawn(traced))}) {
      const SketchVerdict verdict = JudgeSketch(sketch, Story(problem));
      EXPECT_EQ(verdict.judged, Judged::Right) << "problem " << problem << ": " << verdict.message;
    }
  }
}

TEST(SketchVerdict, ASketchOfOneStoryIsWrongForEveryStoryThatTellsAnother) {
  for (int story = 1; story <= kProblemCount; ++story) {
    for (int drawn = 1; drawn <= kProblemCount; ++drawn) {
      // Falling to the bottom and running along it: both of these tell that, at a sketch's care.
      const bool alike = (story == 8 && drawn == 19) || (story == 19 && drawn == 8);
      if (drawn == story || alike) continue;
      EXPECT_NE(JudgeSketch(Drawn(Traced(drawn)), Story(story)).judged, Judged::Right)
          << "story " << story << " drawn as " << drawn;
    }
  }
}

struct Mistake {
  int problem;
  Points sketch;
  std::string message;
};

TEST(SketchVerdict, EachKindOfMistakeIsNamedAtItsFirstDifference) {
  const Mistake kMistakes[] = {
      {12, {{0, 50}, {100, 90}}, "The story's graph starts at the bottom; yours starts in the middle."},
      {13, {{0, 20}, {100, 5}}, "The story's graph starts high; yours starts low."},
      {12, {{0, 0}, {100, 40}}, "The story's graph ends high; yours ends in the middle."},
      {19, {{0, 69}, {100, 0}}, "After falling, the story's graph stays level; yours does not."},
      {20, {{0, 77}, {50, 95}, {100, 77}}, "At first the story's graph falls; yours rises."},
      {16, {{0, 70}, {60, 90}, {60.4, 0}, {100, 0}}, "At first the story's graph stays level; yours rises."},
      {12, {{0, 0}, {70, 56}, {100, 20}}, "After rising, the story's graph goes on the same way; yours falls."},
      {15, {{0, 0}, {50, 92}, {100, 0}}, "After rising, the story's graph drops suddenly; yours falls."},
      {17, {{0, 30}, {25, 77}, {50, 31}, {100, 31}}, "After falling, the story's graph rises; yours stays level."},
  };
  for (const Mistake& m : kMistakes) {
    const SketchVerdict verdict = JudgeSketch(Drawn(m.sketch), Story(m.problem));
    EXPECT_EQ(verdict.judged, Judged::Wrong) << m.message;
    EXPECT_EQ(verdict.message, m.message);
  }
}

TEST(SketchVerdict, OddInputGetsAPlainAnswerAndNoVerdict) {
  const CurveProfile story = Story(12);
  EXPECT_EQ(JudgeSketch(Sketch().Heights(), story).judged, Judged::Nothing);
  EXPECT_EQ(JudgeSketch(Sketch().Heights(), story).message, "Draw the graph first: press and drag from left to right.");
  const SketchVerdict dot = JudgeSketch(Drawn({{40, 40}, {41, 40}}), story);
  EXPECT_EQ(dot.judged, Judged::Dot);
  EXPECT_EQ(dot.message, "That is a single point. Draw a line from left to right across the graph.");
  const struct {
    Points sketch;
    std::string part;
  } kParts[] = {
      {{{30, 24}, {100, 80}}, "the beginning"},
      {{{0, 0}, {60, 48}}, "the end"},
      {{{20, 16}, {80, 64}}, "the beginning and the end"},
  };
  for (const auto& c : kParts) {
    const SketchVerdict verdict = JudgeSketch(Drawn(c.sketch), story);
    EXPECT_EQ(verdict.judged, Judged::Partial) << c.part;
    EXPECT_EQ(verdict.message, "Your graph leaves out " + c.part + " of the time; the story goes on there. Draw that part too.");
  }
  Sketch gap;
  gap.PenDown({0, 0});
  gap.DrawTo({30, 24});
  gap.PenDown({60, 48});
  gap.DrawTo({100, 80});
  EXPECT_EQ(JudgeSketch(gap.Heights(), story).message,
            "Your graph leaves out a stretch in the middle of the time; the story goes on there. Draw that part too.");
  // A graph that stops where the story's stops (the top, halfway across) leaves nothing out;
  // what is drawn beyond does not count.
  EXPECT_EQ(JudgeSketch(Drawn({{0, 0}, {50, 95}, {100, 95}}), Story(9)).judged, Judged::Right);
}

TEST(Sketch, APenDrawsEachPlaceOnceStaysOnTheGraphAndIsDescribedInShapeWords) {
  Sketch sketch;
  sketch.PenDown({0, 50});
  sketch.DrawTo({40, 90});
  sketch.DrawTo({20, 10});  // back over a stretch: it is drawn anew
  EXPECT_DOUBLE_EQ(sketch.Heights()[30], 50);
  EXPECT_DOUBLE_EQ(sketch.Heights()[40], 90);
  sketch.DrawTo({140, -20});  // off the graph's edge: the pen stays on it
  EXPECT_DOUBLE_EQ(sketch.Heights()[100], 0);
  EXPECT_EQ(sketch.Pen()->place, 100);
  sketch.EraseFrom(60);
  EXPECT_TRUE(std::isnan(sketch.Heights()[60]));
  EXPECT_FALSE(std::isnan(sketch.Heights()[59]));
  sketch.Clear();
  EXPECT_TRUE(sketch.Empty());
  EXPECT_FALSE(sketch.Pen());

  EXPECT_EQ(DescribeOutline(OutlineOf(Drawn(Traced(15)))),
            "Starts at the bottom; rises, then drops suddenly, then stays level; ends at the bottom.");
  EXPECT_EQ(DescribeOutline(OutlineOf(Drawn(Traced(13)))), "Starts high; falls; ends low.");
  EXPECT_EQ(DescribeOutline(OutlineOf(Sketch().Heights())), "Nothing drawn yet.");
}

}  // namespace
}  // namespace curvata
