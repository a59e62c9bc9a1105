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
#include "exercise/sketches/sketch_words.h"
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

// A sketch of the marking table, drawn through its points.
CurveProfile FromTable(const nlohmann::json& entry) {
  Points points;
  for (const auto& p : entry.at("sketch")) points.push_back({p.at(0).get<double>(), p.at(1).get<double>()});
  return Drawn(points);
}

TEST(SketchVerdict, EachStorysShapeIsRightAtAnyHeightAnyTimingAndByAnUnsteadyHand) {
  for (int problem = 1; problem <= kProblemCount; ++problem) {
    for (const CurveProfile& sketch : {Drawn(Traced(problem)), Wobbly(Drawn(Traced(problem)))}) {
      const SketchVerdict verdict = Judge(sketch, problem);
      EXPECT_EQ(verdict.judged, Judged::Right) << "story " << problem << ": " << verdict.message;
    }
  }
  for (const auto& entry : testing::MarkingData().at("right")) {
    const int problem = entry.at("story").get<int>();
    const SketchVerdict verdict = Judge(FromTable(entry), problem);
    EXPECT_EQ(verdict.judged, Judged::Right) << "story " << problem << ", " << entry.at("how") << ": " << verdict.message;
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

TEST(SketchVerdict, EachMisconceptionAStoryRulesOutIsWrongWithTheStorysReason) {
  for (const auto& entry : testing::MarkingData().at("wrong")) {
    const int problem = entry.at("story").get<int>();
    const SketchVerdict verdict = Judge(FromTable(entry), problem);
    EXPECT_EQ(verdict.judged, Judged::Wrong) << "story " << problem << ": " << entry.at("what");
    EXPECT_EQ(verdict.message, entry.at("reason").get<std::string>()) << "story " << problem << ": " << entry.at("what");
  }
}

// What the key's note says of a story's graph, D reads in every sketch marked right for it: they
// come from the same reading.
TEST(SketchVerdict, WhatTheKeySaysOfAStoryDReadsInEverySketchMarkedRight) {
  const struct {
    const char* inNote;
    const char* inWords;
    bool present;
  } kAgree[] = {
      {"Starts at zero", "starts at zero", true}, {"ends at zero", "ends at zero", true},
      {"drops suddenly to zero", "drops suddenly to zero", true}, {"falls to zero", "to zero", true},
      {"stays at zero", "stays at zero", true},   {"Zero all the time", "stays at zero", true},
      {"Never zero", "at zero", false},           {"Never zero", "to zero", false},
      {"never rises", "rises", false},            {"never falls", "falls", false},
  };
  for (const auto& entry : testing::MarkingData().at("right")) {
    const int problem = entry.at("story").get<int>();
    const CurveProfile sketch = FromTable(entry);
    ASSERT_EQ(Judge(sketch, problem).judged, Judged::Right);
    const std::string note = MarkingNoteOf(problem);
    const std::string words = DescribeSketch(sketch);
    for (const auto& a : kAgree) {
      if (note.find(a.inNote) == std::string::npos) continue;
      EXPECT_EQ(words.find(a.inWords) != std::string::npos, a.present)
          << "story " << problem << ", " << entry.at("how") << ": the key says \"" << note << "\", D says \"" << words << "\"";
    }
  }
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
