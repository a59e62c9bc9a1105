#pragma once
// The names the page uses for the layouts and the programs.
#include <string_view>

#include "exercise/state/program.h"
#include "exercise/view/controls.h"

namespace curvata {

// "large" or "small"; anything else is the large layout.
inline Layout LayoutNamed(std::string_view name) { return name == "small" ? Layout::Small : Layout::Large; }
inline const char* NameOf(Layout layout) { return layout == Layout::Small ? "small" : "large"; }

// A program's menu command, which is also the address's fragment that opens it.
inline const char* CommandOf(Program program) {
  switch (program) {
    case Program::Introduction: return "introduction";
    case Program::Draw: return "draw";
    default: return "practice";
  }
}

}  // namespace curvata
