#pragma once
// Form data in twips placed on this screen's pixels, by the one rounding rule.
#include <QRect>

#include "ui/screen_info.h"
#include "ui/twips.h"

namespace curvata {

inline QPoint PixelPoint(double leftTwips, double topTwips, const ScreenInfo& screen) {
  return {PixelsOf(leftTwips, screen.twipsPerPixelX), PixelsOf(topTwips, screen.twipsPerPixelY)};
}

inline QSize PixelSize(double widthTwips, double heightTwips, const ScreenInfo& screen) {
  return {PixelsOf(widthTwips, screen.twipsPerPixelX), PixelsOf(heightTwips, screen.twipsPerPixelY)};
}

inline QSize PixelSize(const TwipsRect& box, const ScreenInfo& screen) {
  return PixelSize(box.width, box.height, screen);
}

inline QRect PixelRect(const TwipsRect& box, const ScreenInfo& screen) {
  return {PixelPoint(box.left, box.top, screen), PixelSize(box, screen)};
}

}  // namespace curvata
