#pragma once
// The graph frame, its axes and captions, and the drawing and erasing of a
// problem's three curves.
#include "exercise/curves/graph_frame.h"
#include "exercise/view/exercise_context.h"

namespace curvata {

// Number n's labels, on the graph and under it, describe the curve of shape `shape` it names.
void DescribeGraph(ExerciseView& view, int number, int shape);
void DrawAxes(ExerciseState& s, DrawingSurface& surface);
void ShowAxisCaptions(ExerciseContext& ctx);
// Draws shape `shape` twice, the second time one unit lower.
void DrawThick(ExerciseState& s, DrawingSurface& surface, int shape);
void DrawProblemCurves(ExerciseContext& ctx);
void ClearLabelSpot(ExerciseContext& ctx, int slot);
void IsolateCorrectCurve(ExerciseContext& ctx);

}  // namespace curvata
