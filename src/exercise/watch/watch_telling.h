#pragma once
// A watched graph told as the story's event, a whole sentence for each run as the cursor passes
// it: what a screen reader hears while the graph plays. "The candle gets shorter, steadily."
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

// The runs of `heights` (a CurveProfile: 101 heights in hundredths of the graph's height, NaN
// where the graph does not reach) played as story `story` (1 to 20), told in the chosen language,
// in order from left to right; one whole sentence a run. Places with no graph belong to no run.
// A break so short that the one reading joins it across is told as part of its run, and a dot
// (a piece no wider than two places) has no run.
std::vector<ToldRun> TellingOf(int story, const CurveProfile& heights);

}  // namespace curvata
