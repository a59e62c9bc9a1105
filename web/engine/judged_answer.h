#pragma once
// An answer the practice judged, or a story's sketch checked, as a learning platform records
// it: the curves are named by their place in the problem, which every student's numbering
// shares, not by their numbers; a sketch by its shape in words.
#include <optional>
#include <string>

#include "exercise/state/exercise_event.h"

namespace curvata {

struct PracticePick {
  int problem = 0;      // 1 to 20, as in the answer key
  std::string curve;    // "a" the curve the story tells, "b" and "c" the problem's other two; empty for a sketch
  std::string sketch;   // a checked sketch in words; empty for a pick
  int number = 0;       // the number the student picked, 1 to 3
  bool right = false;
  std::string story;
  bool finished = false;  // the answer ended the program
};

// The curve in the slot of the problem (1 the story's own) by its name: "a", "b" or "c".
std::string CurveName(int slot);

// The answer among one input's events; none when it judged none.
std::optional<PracticePick> AnswerOf(const ExerciseEvents& events);

}  // namespace curvata
