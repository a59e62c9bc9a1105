#pragma once
// What an input did that a teacher would note: a practice answer judged, a story's sketch
// checked, a pass ended, the program finished. The programs tell them as they happen; the window
// hands the events of each input to whoever gave it (a learning platform, a worksheet, a benchmark).
#include <string>
#include <variant>
#include <vector>

namespace curvata {

// A number picked while a practice problem waited.
struct PickJudged {
  int problem = 0;  // 1 to 20, as in the answer key
  int number = 0;   // the number picked, 1 to 3
  int slot = 0;     // the problem's curve it named: 1 the story's own, 2 and 3 the other two
  bool right = false;
  std::string story;  // as the student read it
};

// A story's sketch judged by Check, or a kept verdict brought back.
struct SketchChecked {
  int problem = 0;
  bool right = false;
  std::string story;
  std::string sketch;  // the sketch in words, as D reads it
};

// The last problem or story of a pass is done; `missed` of them come back in a review.
struct PassEnded {
  int missed = 0;
};

// The closing message: nothing is left to answer.
struct ProgramFinished {};

using ExerciseEvent = std::variant<PickJudged, SketchChecked, PassEnded, ProgramFinished>;
using ExerciseEvents = std::vector<ExerciseEvent>;

// The first event of this kind among `events`; none: nullptr.
template <class Kind>
const Kind* FirstOf(const ExerciseEvents& events) {
  for (const ExerciseEvent& event : events) {
    if (const Kind* found = std::get_if<Kind>(&event)) return found;
  }
  return nullptr;
}
// Its answer would outlive the events.
template <class Kind>
const Kind* FirstOf(ExerciseEvents&& events) = delete;

// Whether `events` hold one of this kind.
template <class Kind>
bool Tells(const ExerciseEvents& events) {
  return FirstOf<Kind>(events) != nullptr;
}

}  // namespace curvata
