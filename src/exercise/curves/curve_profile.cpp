/*
 * Measures a curve's height at evenly spaced places by drawing it into a StrokeLog and reading the
 * logged strokes back. ProfileOf sets up a fresh state and frame for each request, so no caller's
 * pen fields are touched, and ProfileOfStrokes then gathers a Reading at each place.
 */
#include "exercise/curves/curve_profile.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "exercise/curves/curve_shapes.h"
#include "exercise/curves/graph_frame.h"

namespace curvata {
namespace {

// The best height found at one place: a sloped or level stroke wins over a vertical drop.
struct Reading {
  std::optional<double> along;
  std::optional<double> drop;

  void Take(std::optional<double>& slot, double height) { slot = std::max(slot.value_or(height), height); }
  // A drop counts only where no other stroke meets the place; NaN means that nothing did.
  double Height() const { return along.value_or(drop.value_or(std::numeric_limits<double>::quiet_NaN())); }
};

template <typename Draw>
CurveProfile ProfileOf(Layout layout, Draw draw) {
  ExerciseState s;
  SetUpFrame(s, layout);
  // Without this the routines leave out their stretches on the axis, and the flat shape 5 would
  // have no strokes at all.
  s.DrawOnAxis = 1;
  s.DrawColor = s.CurveColor[1];
  StrokeLog log;
  draw(s, log);
  return ProfileOfStrokes(s, log.strokes);
}

}  // namespace

CurveProfile ProfileOfStrokes(const ExerciseState& frame, const std::vector<RecordedStroke>& strokes) {
  const double spacing = static_cast<double>(frame.GraphWidth) / (kProfileSamples - 1);
  // y grows downwards: with OriginY 386 and GraphHeight 350, y = 211 gives (386 - 211) * 100 / 350
  // = 50.
  const auto heightAt = [&](double y) { return (frame.OriginY - y) * 100.0 / frame.GraphHeight; };
  CurveProfile profile;
  profile.reserve(kProfileSamples);
  for (int i = 0; i < kProfileSamples; ++i) {
    const double x = frame.OriginX + i * spacing;
    Reading reading;
    // Where no stroke passes, the nearest end within half a spacing: a curve that starts a unit
    // right of the axis starts at the left edge for the ear.
    double nearest = spacing / 2;
    double nearHeight = std::numeric_limits<double>::quiet_NaN();
    for (const RecordedStroke& stroke : strokes) {
      if (stroke.kind == Stroke::Box) continue;
      for (const PointF end : {stroke.from, stroke.to}) {
        if (std::abs(end.x - x) <= nearest) {
          nearest = std::abs(end.x - x);
          nearHeight = heightAt(end.y);
        }
      }
      const double x1 = std::min(stroke.from.x, stroke.to.x);
      const double x2 = std::max(stroke.from.x, stroke.to.x);
      if (x < x1 - 0.5 || x > x2 + 0.5) continue;
      // A stroke under one unit wide is taken as a vertical drop or, when level, as a point. It is
      // settled here so that the division below never meets a zero width.
      if (x2 - x1 < 1) {
        const double top = std::max(heightAt(stroke.from.y), heightAt(stroke.to.y));
        reading.Take(stroke.from.y == stroke.to.y ? reading.along : reading.drop, top);
        continue;
      }
      // The half-unit margin above lets x fall just outside the stroke, so t is held between 0 and
      // 1 and no height is extrapolated.
      const double t = std::clamp((x - stroke.from.x) / (stroke.to.x - stroke.from.x), 0.0, 1.0);
      reading.Take(reading.along, heightAt(stroke.from.y + t * (stroke.to.y - stroke.from.y)));
    }
    const double height = reading.Height();
    profile.push_back(std::isnan(height) ? nearHeight : height);
  }
  return profile;
}

CurveProfile ProfileOfShape(Layout layout, int shape) {
  return ProfileOf(layout, [shape](ExerciseState& s, DrawingSurface& surface) { DrawCurveShape(s, surface, shape); });
}

CurveProfile ProfileOfCarSpeed(Layout layout) {
  return ProfileOf(layout, [](ExerciseState& s, DrawingSurface& surface) { DrawCarSpeed(s, surface); });
}

}  // namespace curvata
