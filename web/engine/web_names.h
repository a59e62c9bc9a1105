#pragma once
// The layout names the page uses.
#include <string_view>

#include "exercise/controls.h"

namespace curvata {

// "large" or "small"; anything else is the large layout.
inline Layout LayoutNamed(std::string_view name) { return name == "small" ? Layout::Small : Layout::Large; }
inline const char* NameOf(Layout layout) { return layout == Layout::Small ? "small" : "large"; }

}  // namespace curvata
