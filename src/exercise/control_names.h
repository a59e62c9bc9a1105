#pragma once
// The controls' names, as the form data spells them.
#include <optional>
#include <string_view>

#include "exercise/controls.h"

namespace curvata {

const char* ControlName(Control control);
std::optional<Control> ControlNamed(std::string_view name);

}  // namespace curvata
