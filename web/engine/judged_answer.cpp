/*
 * Reduces one input's events to at most one answer; a judged pick takes precedence over a checked
 * sketch.
 */
#include "judged_answer.h"

namespace curvata {

// Slots count from 1: slot 3 gives 'a' + 3 - 1, which is "c".
std::string CurveName(int slot) { return std::string(1, static_cast<char>('a' + slot - 1)); }

std::optional<PracticePick> AnswerOf(const ExerciseEvents& events) {
  const bool finished = Tells<ProgramFinished>(events);
  if (const auto* pick = FirstOf<PickJudged>(events)) {
    return PracticePick{pick->problem, CurveName(pick->slot), "", pick->number, pick->right, pick->story, finished};
  }
  if (const auto* check = FirstOf<SketchChecked>(events)) {
    return PracticePick{check->problem, "", check->sketch, 0, check->right, check->story, finished};
  }
  return std::nullopt;
}

}  // namespace curvata
