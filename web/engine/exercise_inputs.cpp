#include "exercise_inputs.h"

#include <sstream>
#include <utility>

namespace curvata {

std::vector<InputDescription> DescribeInputs() {
  std::vector<InputDescription> described;
  std::apply(
      [&](const auto&... row) {
        for (const auto& [name, arguments, letter, role] :
             {std::tuple{row.name, row.arguments, row.letter, row.role}...}) {
          InputDescription input{name, {}, letter, role};
          std::istringstream kinds(arguments);
          for (std::string kind; kinds >> kind;) input.arguments.push_back(kind);
          described.push_back(std::move(input));
        }
      },
      inputs::kTable);
  return described;
}

}  // namespace curvata
