#pragma once
// A list of problem numbers as a teacher writes it: "1,4,7-10".
#include <string>
#include <string_view>
#include <vector>

namespace curvata {

struct ProblemList {
  std::vector<int> problems;  // ascending, each once
  std::string error;          // why the text is not a list; empty when it is
};

ProblemList ParseProblemList(std::string_view text);
// The shortest text that ParseProblemList reads back as `problems` (ascending).
std::string FormatProblemList(const std::vector<int>& problems);

}  // namespace curvata
