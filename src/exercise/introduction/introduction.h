#pragma once
// The scripted introduction: the height graphs, the car's speed graph and the
// hand-over to practice.
#include "exercise/view/exercise_context.h"

namespace curvata {

// The shape of the lesson's height graph number n (1 to 3): the falling, the rising and the
// level line; the rising one is also the first graph, before it has a number.
int HeightGraphShape(int number);

// Action 12, after the frame is set up.
void StartIntroduction(ExerciseContext& ctx);
// Actions 6 and 7: option 0 is "Taller", option 1 "Shorter".
void AnswerTallerShorter(ExerciseContext& ctx, int option);
// Action 8: the step named by IntroStep (1 to 7).
void ContinueIntroduction(ExerciseContext& ctx);
// Actions 9 to 11: the question named by IntroQuestion (1 to 5), answer in Chosen.
void AnswerIntroQuestion(ExerciseContext& ctx);

}  // namespace curvata
