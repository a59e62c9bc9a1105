// Placeholders for the branches still being built: each returns without change.
// Every section goes away as its module lands.
#include "exercise/practice_flow.h"

namespace curvata {

// --- practice flow ---
void StartPracticeProblems(ExerciseContext&) {}
void ChooseNextProblem(ExerciseContext&) {}
void StartReview(ExerciseContext&) {}
void JudgeAnswer(ExerciseContext&, int) {}
// --- end practice flow ---

}  // namespace curvata
