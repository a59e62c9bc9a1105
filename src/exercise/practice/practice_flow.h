#pragma once
// The practice problems: presenting a problem and judging an answer, over the shared passes.
#include "exercise/view/exercise_context.h"

namespace curvata {

// Action 0, after the frame is set up: resets the practice and shows the first problem.
void StartPracticeProblems(ExerciseContext& ctx);
void ChooseNextProblem(ExerciseContext& ctx);
void StartReview(ExerciseContext& ctx);
void JudgeAnswer(ExerciseContext& ctx, int n);

}  // namespace curvata
