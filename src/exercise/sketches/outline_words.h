#pragma once
// A curve's outline in words of shape, the same words for the story's graph and the student's
// sketch: where it starts and ends, and its runs from left to right.
#include <string>

#include "exercise/sketches/curve_outline.h"

namespace curvata {

// "at the bottom", "low", "in the middle", "high", "at the top"
std::string ZoneWords(Zone zone);
// As the story's graph or the student's does it: "rises", "falls", "stays level", "drops suddenly".
std::string RunWords(Run run);
// After a run: "rising", "falling", "staying level", "the sudden drop".
std::string AfterWords(Run run);

// A sketch described as the practice describes its curves: "Starts at the bottom. Rises, then
// stays level. Ends low."
std::string DescribeOutline(const CurveOutline& outline);

}  // namespace curvata
