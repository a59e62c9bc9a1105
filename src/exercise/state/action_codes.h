#pragma once
// The codes an input leaves in ExerciseState::ActionCode for the window's dispatch.
// They keep the field's type and the values the window has always stored there.
#include <cstdint>

namespace curvata {

enum ActionCodeValue : std::int16_t {
  kActionsEnded = -1,  // after the closing message nothing more happens
  kStartPracticeProblems = 0,
  kPickGraph1 = 1,  // a number picked in practice
  kPickGraph2 = 2,
  kPickGraph3 = 3,
  kNextProblem = 4,
  kReviewMissed = 5,
  kPickTaller = 6,  // the options, in their index order
  kPickShorter = 7,
  kContinue = 8,
  kPickPart1 = 9,  // a number picked in the introduction
  kPickPart2 = 10,
  kPickPart3 = 11,
  kStartIntroduction = 12,
  kStartDrawStories = 13,  // the stories to draw
  kCheckSketch = 14,
  kClearSketch = 15,
  kNextStory = 16,
};

// The code for number n (1 to 3) picked in practice or in the introduction.
constexpr std::int16_t PickCode(bool introduction, int n) {
  return static_cast<std::int16_t>((introduction ? kPickPart1 : kPickGraph1) + n - 1);
}

}  // namespace curvata
