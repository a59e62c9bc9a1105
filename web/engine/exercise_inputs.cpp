#include "exercise_inputs.h"

#include <sstream>

namespace curvata {
namespace {

template <typename Row>
InputDescription DescriptionOf(const Row& row) {
  InputDescription input{row.name, {}, row.letter, row.role};
  std::istringstream kinds(row.arguments);
  for (std::string kind; kinds >> kind;) input.arguments.push_back(kind);
  return input;
}

}  // namespace

std::vector<InputDescription> DescribeInputs() {
  std::vector<InputDescription> described;
  std::apply([&](const auto&... row) { (described.push_back(DescriptionOf(row)), ...); }, inputs::kTable);
  return described;
}

}  // namespace curvata
