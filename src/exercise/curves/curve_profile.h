#pragma once
// A curve's height across the graph, read from the very strokes the canvas draws for it, for a
// student who hears the graph or reads it rather than sees it.
#include <vector>

#include "exercise/state/exercise_state.h"
#include "exercise/state/layout.h"
#include "ui/stroke_log.h"

namespace curvata {

// Places across the frame, from its left edge to its right edge, one a hundredth apart.
inline constexpr int kProfileSamples = 101;

// At each place, the height in hundredths of the frame's height above the horizontal axis, or
// NaN where the curve does not reach.
using CurveProfile = std::vector<double>;

// Where a stroke meets each place; where several do, the highest that is not a vertical drop.
CurveProfile ProfileOfStrokes(const ExerciseState& frame, const std::vector<RecordedStroke>& strokes);

// Curve shape n (1 to 20) and the introduction's speed graph, as drawn in the layout's frame
// with their stretches on the axis.
CurveProfile ProfileOfShape(Layout layout, int shape);
CurveProfile ProfileOfCarSpeed(Layout layout);

}  // namespace curvata
