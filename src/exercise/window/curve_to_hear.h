#pragma once
// The listening keys: Alt with the key of digit 1, 2 or 3 plays that graph as a tone. They
// never change the exercise; Escape stops the tone.
#include <vector>

#include "exercise/window/exercise_window.h"

namespace curvata {

// The tone of the curve number n names now: in the practice, graph n while it is drawn (after
// the right answer, only the right graph is left); in the introduction, its height graph n, and
// where the graph is one curve (the first graph, the speed graph), that curve for every n.
// Empty when there is nothing to hear.
std::vector<float> ToneOfNumber(const ExerciseWindow& window, int number);

}  // namespace curvata
