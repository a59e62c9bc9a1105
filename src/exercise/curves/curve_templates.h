#pragma once
// The two templates the curve shapes are built from, and the polyline drawing
// they share with shape 10's table.
#include <span>

#include "exercise/curves/curve_vertex_tables.h"
#include "exercise/state/exercise_state.h"
#include "ui/drawing_surface.h"

namespace curvata {

// Draws a polyline whose vertex (u, v) is (baseX + u * unitX, baseY - v * unitY):
// the first `separateLines` segments as lines of their own, the rest continued.
void DrawPolyline(DrawingSurface& surface, Color color, std::span<const CurveVertex> vertices,
                  int separateLines, double baseX, double baseY, double unitX, double unitY);

// The rise and the fall in DrawColor, based at (PenX, PenY) in steps of (StepX, StepY).
void RiseCurve(const ExerciseState& s, DrawingSurface& surface);
void FallCurve(const ExerciseState& s, DrawingSurface& surface);

}  // namespace curvata
