// Placeholders for the branches still being built: each returns without change.
// Every section goes away as its module lands.
#include "exercise/curve_shapes.h"
#include "exercise/graph_canvas.h"
#include "exercise/practice_flow.h"

namespace curvata {

// --- canvas and curve shapes ---
void DrawCurveShape(ExerciseState&, DrawingSurface&, int) {}
void RiseCurve(const ExerciseState&, DrawingSurface&) {}
void FallCurve(const ExerciseState&, DrawingSurface&) {}
void DrawAxes(ExerciseState&, DrawingSurface&) {}
void ShowAxisCaptions(ExerciseContext&) {}
void DrawThick(ExerciseState&, DrawingSurface&, int) {}
void DrawProblemCurves(ExerciseContext&) {}
void ClearLabelSpot(ExerciseContext&, int) {}
void IsolateCorrectCurve(ExerciseContext&) {}
// --- end canvas and curve shapes ---

// --- practice flow ---
void StartPracticeProblems(ExerciseContext&) {}
void ChooseNextProblem(ExerciseContext&) {}
void StartReview(ExerciseContext&) {}
void JudgeAnswer(ExerciseContext&, int) {}
// --- end practice flow ---

}  // namespace curvata
