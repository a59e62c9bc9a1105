/*
 * Measures the screen and the 1024 x 768 minimum in twips; falling short in either dimension gives
 * -1.
 */
#include "ui/screen_info.h"

namespace curvata {

std::int16_t ScreenTestSmall(const ScreenInfo& screen) {
  const auto minHeight = static_cast<float>(768 * screen.twipsPerPixelY);
  const auto minWidth = static_cast<float>(1024 * screen.twipsPerPixelX);
  const bool large = screen.HeightTwips() >= minHeight && screen.WidthTwips() >= minWidth;
  return large ? 0 : -1;
}

}  // namespace curvata
