#pragma once
// The controls' names, as the form data spells them.
#include <optional>
#include <string>
#include <string_view>

#include "exercise/view/controls.h"

namespace curvata {

const char* ControlName(Control control);
std::optional<Control> ControlNamed(std::string_view name);

// What a number label picks, for screen readers, which hear the digit as its name, until a
// graph is drawn for it: "Graph n", or "Part n: " and the shape of that part of the
// introduction's speed graph; empty for other controls.
std::string NumberLabelDescription(Control control, int index);

}  // namespace curvata
