// Draw the Story marks a sketch by the events of its story: right at any height and any steady
// stretch of its timing, wrong where it misses what the story fixes, with the reason in the
// story's words.
#include "exercise/sketches/sketch_verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "exercise/problems/marking_points.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/sketches/sketch.h"
#include "support/lesson_data.h"
#include "ui/catalogue.h"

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

// The same shape with its highest point at `top`: zero stays zero.
Points Scaled(Points points, double top) {
  const double high = std::max_element(points.begin(), points.end(), [](auto a, auto b) { return a.height < b.height; })->height;
  if (high <= 0) return points;
  for (SketchPoint& p : points) p.height *= top / high;
  return points;
}

// The same events sooner (power below 1) or later (above 1), the ends of the time kept.
Points Timed(Points points, double power) {
  for (SketchPoint& p : points) p.place = 100 * std::pow(p.place / 100, power);
  return points;
}

// Drawn by an unsteady hand: every place off by up to three hundredths, never below the axis.
CurveProfile Wobbly(CurveProfile heights) {
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (!std::isnan(heights[i])) heights[i] = std::clamp(heights[i] + 3 * std::sin(static_cast<double>(i) * 1.7), 0.0, 100.0);
  }
  return heights;
}

SketchVerdict Judge(const CurveProfile& sketch, int problem) {
  return JudgeSketch(sketch, problem, ProfileOfShape(Layout::Large, problem));
}

// The reason the story gives for missing its point of this kind.
std::string ReasonFor(int problem, Mark mark) {
  for (const MarkingPoint& p : MarkingPointsOf(problem)) {
    if (p.mark == mark) return p.reason;
  }
  return "story " + std::to_string(problem) + " has no such point";
}

TEST(SketchVerdict, EachStorysShapeIsRightAtAnyHeightAnyTimingAndByAnUnsteadyHand) {
  for (int problem = 1; problem <= kProblemCount; ++problem) {
    const Points traced = Traced(problem);
    const struct {
      const char* how;
      CurveProfile sketch;
    } kWays[] = {
        {"as traced", Drawn(traced)},
        {"at 60 % of the height", Drawn(Scaled(traced, 60))},
        {"stretched to the top", Drawn(Scaled(traced, 100))},
        {"its events sooner", Drawn(Timed(traced, 0.8))},
        {"its events later", Drawn(Timed(traced, 1.25))},
        {"by an unsteady hand", Wobbly(Drawn(traced))},
    };
    for (const auto& way : kWays) {
      const SketchVerdict verdict = Judge(way.sketch, problem);
      EXPECT_EQ(verdict.judged, Judged::Right) << "story " << problem << ", " << way.how << ": " << verdict.message;
    }
  }
}

// Stories whose events leave another story's graph right too: a tree may grow as income does, a
// castle wash away as a candle burns down, a river rise and fall as a ferris-wheel seat does.
bool TellTheSame(int story, int drawn) {
  const std::pair<int, int> kAlike[] = {{4, 20},  {6, 4},   {6, 12},  {7, 8},   {7, 13},  {7, 19},  {8, 19},
                                        {19, 8},  {10, 17}, {10, 18}, {17, 10}, {18, 10}, {17, 18}, {18, 17},
                                        {11, 9},  {11, 12}, {13, 8},  {13, 19}};
  return std::find(std::begin(kAlike), std::end(kAlike), std::pair{story, drawn}) != std::end(kAlike);
}

TEST(SketchVerdict, ASketchOfOneStoryIsWrongForEveryStoryThatTellsAnother) {
  for (int story = 1; story <= kProblemCount; ++story) {
    for (int drawn = 1; drawn <= kProblemCount; ++drawn) {
      if (drawn == story || TellTheSame(story, drawn)) continue;
      EXPECT_NE(Judge(Drawn(Traced(drawn)), story).judged, Judged::Right) << "story " << story << " drawn as " << drawn;
    }
  }
}

struct Misconception {
  int problem;
  const char* what;
  Points sketch;
  Mark missed;
};

// At least two of the mistakes each story rules out, as students make them.
const Misconception kMisconceptions[] = {
    {1, "a car that never stops for the stop sign", {{0, 50}, {50, 20}, {100, 50}}, Mark::ZeroBetween},
    {1, "speeding up to the sign, then slowing", {{0, 10}, {50, 60}, {100, 10}}, Mark::Runs},
    {2, "no push: it only coasts", {{0, 60}, {100, 0}}, Mark::Runs},
    {2, "a wagon that never stops", {{0, 0}, {30, 50}, {100, 25}}, Mark::EndsAtZero},
    {3, "the picture of the hill", {{0, 0}, {50, 70}, {100, 0}}, Mark::Runs},
    {3, "sledding down slower than climbing up", {{0, 0}, {8, 50}, {48, 50}, {60, 0}, {80, 25}, {100, 0}}, Mark::LaterHigher},
    {4, "the picture of the hill", {{0, 10}, {50, 80}, {100, 10}}, Mark::Runs},
    {4, "a bicycle that stops on the hill", {{0, 30}, {40, 0}, {60, 0}, {100, 77}}, Mark::NeverZero},
    {4, "speeding up, then stopping suddenly", {{0, 30}, {50, 90}, {50.4, 0}, {100, 0}}, Mark::NeverZero},
    {5, "a dog that moves", {{0, 30}, {100, 30}}, Mark::AllZero},
    {5, "a dog that gets faster", {{0, 0}, {100, 60}}, Mark::AllZero},
    {6, "a tree that gets taller and shorter", {{0, 30}, {25, 60}, {50, 30}, {75, 60}, {100, 30}}, Mark::Runs},
    {6, "a tree that shrinks", {{0, 70}, {100, 30}}, Mark::Runs},
    {7, "a castle that grows", {{0, 20}, {100, 60}}, Mark::Runs},
    {7, "a castle washed down, then built up", {{0, 60}, {50, 20}, {100, 60}}, Mark::Runs},
    {8, "a tub that stops draining half full", {{0, 70}, {50, 40}, {99, 40}}, Mark::EndsAtZero},
    {8, "a tub that fills", {{0, 10}, {99, 70}}, Mark::Runs},
    {9, "an area that grows steadily", {{0, 0}, {50, 95}}, Mark::BendsUp},
    {9, "an area above zero for a side of no length", {{0, 20}, {25, 30}, {40, 50}, {50, 95}}, Mark::StartsAtZero},
    {9, "longer sides make the area smaller", {{0, 90}, {50, 10}}, Mark::Runs},
    {10, "a steady river, then a flood", {{5, 40}, {70, 40}, {100, 90}}, Mark::UpAndDown},
    {10, "a river that drains until it is empty", {{5, 60}, {80, 0}, {100, 0}}, Mark::UpAndDown},
    {10, "a river that runs dry in the dry spell", {{5, 40}, {30, 70}, {55, 0}, {80, 60}, {100, 30}}, Mark::NeverZero},
    {11, "less gas for a longer drive", {{0, 80}, {80, 10}}, Mark::Runs},
    {11, "gas used before the drive", {{0, 30}, {80, 100}}, Mark::StartsAtZero},
    {11, "the same gas however far", {{0, 50}, {80, 50}}, Mark::Runs},
    {12, "income that shrinks", {{0, 60}, {100, 20}}, Mark::Runs},
    {12, "income before the first hour", {{0, 30}, {100, 90}}, Mark::StartsAtZero},
    {13, "a candle that grows", {{0, 20}, {100, 80}}, Mark::Runs},
    {13, "a candle that stays, then suddenly gets shorter", {{0, 70}, {60, 70}, {60.4, 10}, {100, 10}}, Mark::Runs},
    {14, "an airplane going faster and slower", {{0, 40}, {25, 70}, {50, 40}, {75, 70}, {100, 40}}, Mark::Runs},
    {14, "an airplane that is not moving", {{0, 0}, {100, 0}}, Mark::Runs},
    {15, "a wagon that brakes before the tree", {{0, 0}, {40, 70}, {80, 0}, {100, 0}}, Mark::Runs},
    {15, "a wagon that moves on after the tree", {{0, 0}, {40, 70}, {40.4, 0}, {70, 0}, {100, 50}}, Mark::Runs},
    {16, "a car that brakes slowly instead of the crash", {{0, 70}, {50, 70}, {90, 0}, {100, 0}}, Mark::Runs},
    {16, "a car that starts up again", {{0, 70}, {50, 70}, {50.4, 0}, {70, 0}, {100, 60}}, Mark::Runs},
    {17, "a seat that goes to the ground and stays", {{0, 60}, {50, 0}, {100, 0}}, Mark::UpAndDown},
    {17, "a seat that moves erratically", {{0, 30}, {20, 70}, {20.4, 30}, {50, 70}, {50.4, 30}, {80, 70}, {100, 30}}, Mark::Runs},
    {18, "a yo-yo that rises, then drops to the ground", {{0, 0}, {50, 90}, {50.4, 0}, {100, 0}}, Mark::UpAndDown},
    {18, "a yo-yo at one height", {{0, 50}, {100, 50}}, Mark::UpAndDown},
    {19, "a marble that gets faster", {{0, 10}, {100, 70}}, Mark::Runs},
    {19, "a marble that never stops", {{0, 70}, {100, 30}}, Mark::EndsAtZero},
    {20, "a car that stops", {{0, 77}, {45, 0}, {55, 0}, {100, 77}}, Mark::NeverZero},
    {20, "speeding up, then slowing down", {{0, 30}, {50, 80}, {100, 30}}, Mark::Runs},
};

TEST(SketchVerdict, EachMisconceptionAStoryRulesOutIsWrongWithTheStorysReason) {
  for (const Misconception& m : kMisconceptions) {
    const SketchVerdict verdict = Judge(Drawn(m.sketch), m.problem);
    EXPECT_EQ(verdict.judged, Judged::Wrong) << "story " << m.problem << ": " << m.what;
    EXPECT_EQ(verdict.message, ReasonFor(m.problem, m.missed)) << "story " << m.problem << ": " << m.what;
  }
}

TEST(SketchVerdict, TheReasonTellsTheStoryAndWhatTheSketchMisses) {
  EXPECT_EQ(Judge(Drawn({{0, 50}, {50, 20}, {100, 50}}), 1).message,
            "Your graph never comes down to zero, but the car stands still at the stop sign: its speed is zero there.");
  EXPECT_EQ(Judge(Drawn({{0, 77}, {50, 0}, {100, 77}}), 20).message,
            "Your graph comes down to zero, but this car never stops: it only slows down, then speeds up again.");
}

TEST(SketchVerdict, AVisibleSlopeIsNeverLevel) {
  // A tenth of the graph's height across the whole graph is a rise: the income grows.
  EXPECT_EQ(Judge(Drawn({{0, 0}, {100, 30}}), 12).judged, Judged::Right);
  EXPECT_EQ(Judge(Drawn({{0, 0}, {100, 11}}), 12).judged, Judged::Right);
  // Less than that is level: the airplane at constant speed.
  EXPECT_EQ(Judge(Drawn({{0, 60}, {100, 67}}), 14).judged, Judged::Right);
}

TEST(SketchVerdict, AGraphThatLeavesThroughTheTopIsCompleteWhereTheSketchMeetsTheTop) {
  // The area of a square and the gas used leave the graph at its top edge.
  EXPECT_EQ(Judge(Drawn({{0, 0}, {20, 10}, {32, 35}, {40, 100}}), 9).judged, Judged::Right);
  EXPECT_EQ(Judge(Drawn({{0, 0}, {20, 10}, {32, 35}, {40, 100}, {100, 100}}), 9).judged, Judged::Right);
  EXPECT_EQ(Judge(Drawn({{0, 0}, {60, 100}}), 11).judged, Judged::Right);
  // Stopping short of the top leaves out the end.
  EXPECT_EQ(Judge(Drawn({{0, 0}, {50, 60}}), 11).judged, Judged::Partial);
}

TEST(SketchVerdict, OddInputGetsAPlainAnswerAndNoVerdict) {
  EXPECT_EQ(Judge(Sketch().Heights(), 12).judged, Judged::Nothing);
  EXPECT_EQ(Judge(Sketch().Heights(), 12).message, "Draw the graph first: press and drag from left to right.");
  const SketchVerdict dot = Judge(Drawn({{40, 40}, {41, 40}}), 12);
  EXPECT_EQ(dot.judged, Judged::Dot);
  EXPECT_EQ(dot.message, "That is a single point. Draw a line from left to right across the graph.");
  Sketch taps;
  for (const double place : {20.0, 50.0, 80.0}) {
    taps.PenDown({place, 40});
    taps.PenUp();
  }
  EXPECT_EQ(Judge(taps.Heights(), 12).judged, Judged::Dot) << "three taps are three dots";
  const struct {
    Points sketch;
    std::string part;
  } kParts[] = {
      {{{30, 24}, {100, 80}}, "the beginning"},
      {{{0, 0}, {60, 48}}, "the end"},
      {{{20, 16}, {80, 64}}, "the beginning and the end"},
  };
  for (const auto& c : kParts) {
    const SketchVerdict verdict = Judge(Drawn(c.sketch), 12);
    EXPECT_EQ(verdict.judged, Judged::Partial) << c.part;
    EXPECT_EQ(verdict.message, "Your graph leaves out " + c.part + " of the time; the story goes on there. Draw that part too.");
  }
  Sketch gap;
  gap.PenDown({0, 0});
  gap.DrawTo({30, 24});
  gap.PenDown({60, 48});
  gap.DrawTo({100, 80});
  EXPECT_EQ(Judge(gap.Heights(), 12).message,
            "Your graph leaves out a stretch in the middle of the time; the story goes on there. Draw that part too.");
}

}  // namespace
}  // namespace curvata
