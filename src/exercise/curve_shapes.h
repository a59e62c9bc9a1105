#pragma once
// The 20 numbered curve shapes and the two templates they are built from. Each
// shape draws in DrawColor from the frame fields and the scratch pen fields.
#include "exercise/exercise_state.h"
#include "ui/drawing_surface.h"

namespace curvata {

inline constexpr int kCurveShapes = 20;
// The shape that lies wholly on the horizontal axis.
inline constexpr int kFlatShape = 5;

// Draws curve shape n (1 to 20); any other n draws nothing.
void DrawCurveShape(ExerciseState& s, DrawingSurface& surface, int n);
void RiseCurve(const ExerciseState& s, DrawingSurface& surface);
void FallCurve(const ExerciseState& s, DrawingSurface& surface);

}  // namespace curvata
