// The student's sketch: a pen that draws each place once and stays on the graph, and the sketch
// read in words as D reads it and a learning platform is told it, from the same reading the
// verdict marks.
#include "exercise/sketches/sketch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exercise/sketches/sketch_words.h"

namespace curvata {
namespace {

CurveProfile Drawn(const std::vector<SketchPoint>& points) {
  Sketch sketch;
  sketch.PenDown(points.front());
  for (const SketchPoint& p : points) sketch.DrawTo(p);
  return sketch.Heights();
}

TEST(Sketch, APenDrawsEachPlaceOnceAndStaysOnTheGraph) {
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
}

TEST(SketchWords, ASketchIsReadAsItsEventsWithItsZerosAndItsGaps) {
  CurveProfile airplane(kProfileSamples);
  for (int p = 0; p < kProfileSamples; ++p) airplane[static_cast<std::size_t>(p)] = 60 + 3 * std::sin(p * 1.7);
  Sketch taps;
  for (const double place : {20.0, 50.0, 80.0}) {
    taps.PenDown({place, 40});
    taps.PenUp();
  }
  Sketch strokes;
  strokes.PenDown({0, 0});
  strokes.DrawTo({40, 40});
  strokes.PenDown({60, 40});
  strokes.DrawTo({100, 10});
  const struct {
    const char* what;
    CurveProfile sketch;
    std::string words;
  } kCases[] = {
      {"nothing", Sketch().Heights(), "Nothing drawn yet."},
      {"a crash", Drawn({{0, 70}, {60, 70}, {60.4, 0}, {100, 0}}),
       "Your graph starts above zero; stays level, then drops suddenly to zero, then stays at zero; ends at zero."},
      {"a stop and go", Drawn({{0, 47}, {50, 0}, {100, 47}}), "Your graph starts above zero; falls to zero, then rises; ends above zero."},
      {"a smooth U is no level", Drawn({{0, 77}, {20, 62}, {40, 38}, {50, 30}, {60, 38}, {80, 62}, {100, 77}}),
       "Your graph starts above zero; falls, then rises; ends above zero."},
      {"an unsteady level line", airplane, "Your graph starts above zero; stays level; ends above zero."},
      {"a gentle slope", Drawn({{0, 0}, {100, 30}}), "Your graph starts at zero; rises; ends above zero."},
      {"three taps", taps.Heights(), "Your graph is in 3 separate pieces: a single point; then a single point; then a single point."},
      {"two strokes", strokes.Heights(),
       "Your graph is in 2 separate pieces: starts at zero; rises; ends above zero; then starts above zero; falls; ends above zero."},
  };
  for (const auto& c : kCases) EXPECT_EQ(DescribeSketch(c.sketch), c.words) << c.what;
}

}  // namespace
}  // namespace curvata
