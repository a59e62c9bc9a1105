#pragma once
// The practice problems: the pools, presenting a problem, judging an answer,
// the missed list and the review passes; the stories to draw share the pools and passes.
#include "exercise/exercise_context.h"

namespace curvata {

// Action 0, after the frame is set up: resets the practice and shows the first problem.
void StartPracticeProblems(ExerciseContext& ctx);
void ChooseNextProblem(ExerciseContext& ctx);

// The pools and the review list the practice and the stories share.
void ResetPools(ExerciseContext& ctx);
// Whether a pool or the review list still holds a problem for this pass.
bool ProblemsLeft(const ExerciseState& s);
// Takes the next problem from the pools, then the review list, into ProblemNum; false when every
// list is empty.
bool DrawNextProblem(ExerciseContext& ctx);
// Every list is empty: offers the missed problems, or ends with the closing message.
void EndPass(ExerciseContext& ctx);
// Moves the missed problems into the review list.
void BeginReviewPass(ExerciseContext& ctx);
void StartReview(ExerciseContext& ctx);
// The problem's story under the graph and its axis captions: the bank's, or time and speed.
void ShowProblemStory(ExerciseContext& ctx);
// The problem on screen goes on the missed list, to come back in the review pass.
void RecordMiss(ExerciseState& s);
void JudgeAnswer(ExerciseContext& ctx, int n);

}  // namespace curvata
