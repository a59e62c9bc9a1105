#pragma once
// A watched graph told as its story's event, run by run, for a student who hears the Watch view.
#include <string>
#include <vector>

#include "exercise/curves/curve_profile.h"

namespace curvata {

// One run of a watched graph told as the story's event: places from..to (0 to kProfileSamples - 1).
struct ToldRun {
  int from;
  int to;
  std::string line;
};

// The runs of `heights` played as story `story` (1 to 20), told in the chosen language, in order
// from left to right; one whole sentence a run. Places with no graph belong to no run.
std::vector<ToldRun> TellingOf(int story, const CurveProfile& heights);

}  // namespace curvata
