#pragma once
// Which layout of the exercise window a run uses, chosen once from the screen at start.
#include <cstdint>

#include "exercise/view/controls.h"
#include "ui/screen_info.h"

namespace curvata {

// smallScreen: the program-wide SmallScreen value, -1 for the small layout.
constexpr Layout LayoutOf(std::int16_t smallScreen) { return smallScreen == -1 ? Layout::Small : Layout::Large; }

inline Layout LayoutForScreen(const ScreenInfo& screen) { return LayoutOf(ScreenTestSmall(screen)); }

}  // namespace curvata
