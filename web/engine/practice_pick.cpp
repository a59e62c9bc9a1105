#include "practice_pick.h"

#include "exercise/sketches/sketch_words.h"
#include "exercise/state/action_codes.h"

namespace curvata {

std::optional<PracticePick> PickWatch::PickMade() const {
  const ExerciseState& s = window_.State();
  if (s.DrawMode != 0) {
    // A check closes the story to drawing; a sketch judged wrong joins the missed list.
    if (s.ProblemNum != problem_ || accepted_ != -1 || s.AcceptAnswer != 0) return std::nullopt;
    PracticePick check;
    check.problem = s.ProblemNum;
    check.right = s.MissedCount == missed_;
    check.sketch = DescribeSketch(window_.CurrentSketch().Heights());
    check.story = window_.View()(Control::lblStory).text;
    check.finished = s.ActionCode == kActionsEnded;
    return check;
  }
  // Each judged answer counts one more try at the same problem; a new problem starts at none.
  if (s.IntroMode != 0 || s.ProblemNum != problem_ || s.Tries != tries_ + 1) return std::nullopt;
  PracticePick pick;
  pick.problem = s.ProblemNum;
  pick.number = s.Chosen;
  for (std::size_t slot = 1; slot <= 3; ++slot) {
    if (s.GraphNumber[slot] == s.Chosen) pick.curve = std::string(1, static_cast<char>('a' + slot - 1));
  }
  pick.right = s.Chosen == s.GraphNumber[1];
  pick.story = window_.View()(Control::lblStory).text;
  pick.finished = s.ActionCode == kActionsEnded;
  return pick;
}

}  // namespace curvata
