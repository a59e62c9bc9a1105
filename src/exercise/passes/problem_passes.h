#pragma once
// The passes the practice and the stories to draw share: the pools, the review list, the
// missed list, the problem's story, and the end of a pass.
#include "exercise/view/exercise_context.h"

namespace curvata {

// A random index 1 to count. The clamp keeps a source that returns 1 inside the list.
int RandomIndex(RandomSource& random, int count);
// Shows the button and makes it the one Enter presses.
void OfferButton(ExerciseView& view, Control button);
// The problem's story under the graph and its axis captions: the bank's, or time and speed.
void ShowProblemStory(ExerciseContext& ctx);
// The pools and the review list, filled afresh.
void ResetPools(ExerciseContext& ctx);
// Whether a pool or the review list still holds a problem for this pass.
bool ProblemsLeft(const ExerciseState& s);
// Takes the next problem from the pools, then the review list, into ProblemNum; false when every
// list is empty.
bool DrawNextProblem(ExerciseContext& ctx);
// The problem on screen goes on the missed list, to come back in the review pass.
void RecordMiss(ExerciseState& s);
// Every list is empty: offers the missed problems, or ends with the closing message.
void EndPass(ExerciseContext& ctx);
// Moves the missed problems into the review list.
void BeginReviewPass(ExerciseContext& ctx);

}  // namespace curvata
