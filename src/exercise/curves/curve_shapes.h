#pragma once
// The 20 numbered curve shapes and the introduction's speed graph. Each draws in
// DrawColor from the frame fields and the scratch pen fields.
#include "exercise/state/exercise_state.h"
#include "ui/drawing_surface.h"

namespace curvata {

inline constexpr int kCurveShapes = 20;
// The shape that lies wholly on the horizontal axis.
inline constexpr int kFlatShape = 5;

// Draws curve shape n (1 to 20); any other n draws nothing.
void DrawCurveShape(ExerciseState& s, DrawingSurface& surface, int n);
// The car slows to a stop, sits still on the axis, then speeds up again; drawn
// twice, the second time one unit lower, to be as thick as the others.
void DrawCarSpeed(ExerciseState& s, DrawingSurface& surface);

}  // namespace curvata
