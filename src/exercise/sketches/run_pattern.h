#pragma once
// A story's runs in order, as its marking points write them: R rises, F falls, L stays level
// above zero, Z stays at zero, D drops suddenly. A pattern is letters, or sets of letters in
// brackets, each followed by ? (may be there), * (any number) or + (one or more).
#include <string>
#include <string_view>
#include <vector>

#include "exercise/sketches/sketch_reading.h"

namespace curvata {

std::string RunLetters(const std::vector<ReadRun>& runs);
bool RunsMatch(std::string_view pattern, std::string_view letters);

}  // namespace curvata
