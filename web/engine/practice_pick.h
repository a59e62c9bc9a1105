#pragma once
// An answer the practice judged, or a story's sketch checked, as a learning platform records
// it: the curves are named by their place in the problem, which every student's numbering
// shares, not by their numbers; a sketch by its shape in words.
#include <optional>
#include <string>

#include "exercise/window/exercise_window.h"

namespace curvata {

struct PracticePick {
  int problem = 0;      // 1 to 20, as in the answer key
  std::string curve;    // "a" the curve the story tells, "b" and "c" the problem's other two; empty for a sketch
  std::string sketch;   // a checked sketch in words; empty for a pick
  int number = 0;       // the number the student picked, 1 to 3
  bool right = false;
  std::string story;
  bool finished = false;  // the pick ended the practice
};

// Watches one input of the window for an answer it judges.
class PickWatch {
 public:
  explicit PickWatch(const ExerciseWindow& window)
      : window_(window),
        tries_(window.State().Tries),
        problem_(window.State().ProblemNum),
        accepted_(window.State().AcceptAnswer),
        missed_(window.State().MissedCount) {}

  // The answer the input made; none when it made none.
  std::optional<PracticePick> PickMade() const;

 private:
  const ExerciseWindow& window_;
  Int16 tries_;
  Int16 problem_;
  Int16 accepted_;
  Int16 missed_;
};

}  // namespace curvata
