#pragma once
// The screens the tests run the windows on, at 15 twips a pixel.
#include "ui/screen_info.h"

namespace curvata {

inline constexpr ScreenInfo kLargeScreen{1280, 1024, 15, 15};
inline constexpr ScreenInfo kSmallScreen{800, 600, 15, 15};
inline constexpr ScreenInfo kTinyScreen{640, 480, 15, 15};

}  // namespace curvata
