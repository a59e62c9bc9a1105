#include "exercise_inputs.h"

#include <algorithm>
#include <string_view>

namespace curvata {
namespace {

// The argument kinds, split at their spaces by hand: a string stream would bring the standard
// library's locales into the engine, a hundred kilobytes for the page to fetch and compile.
std::vector<std::string> KindsOf(std::string_view kinds) {
  std::vector<std::string> split;
  while (!kinds.empty()) {
    const std::size_t end = std::min(kinds.find(' '), kinds.size());
    if (end > 0) split.emplace_back(kinds.substr(0, end));
    kinds.remove_prefix(std::min(end + 1, kinds.size()));
  }
  return split;
}

template <typename Row>
InputDescription DescriptionOf(const Row& row) {
  return {row.name, KindsOf(row.arguments), row.letter, row.role};
}

}  // namespace

std::vector<InputDescription> DescribeInputs() {
  std::vector<InputDescription> described;
  std::apply([&](const auto&... row) { (described.push_back(DescriptionOf(row)), ...); }, inputs::kTable);
  return described;
}

}  // namespace curvata
