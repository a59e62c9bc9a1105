#pragma once
// A layout's name in test names and failure messages.
#include "exercise/view/controls.h"

namespace curvata::testing {

inline const char* Name(Layout layout) { return layout == Layout::Large ? "large" : "small"; }

}  // namespace curvata::testing
