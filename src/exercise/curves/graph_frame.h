#pragma once
// Where the graph's frame sits in each layout, its scale and its three curve colours: what
// the canvas draws into and a curve's profile is measured in.
#include "exercise/state/exercise_state.h"
#include "exercise/state/layout.h"

namespace curvata {

void SetUpFrame(ExerciseState& s, Layout layout);

}  // namespace curvata
