#pragma once
// The page lays the forms out in CSS pixels, 96 to the inch, 15 twips each, and breaks lines
// with "\n".
#include <algorithm>
#include <string>

#include "ui/screen_info.h"
#include "ui/twips.h"

namespace curvata {

inline constexpr double kCssTwipsPerPixel = 1440.0 / 96.0;
inline constexpr double kCssPixelsPerPoint = 96.0 / 72.0;
// A screen of CSS pixels; its size matters to nothing the page draws.
inline constexpr ScreenInfo kCssScreen{1024, 768, kCssTwipsPerPixel, kCssTwipsPerPixel};

inline int CssPixels(double twips) { return PixelsOf(twips, kCssTwipsPerPixel); }

// The program breaks lines with character 13; the page with '\n'.
inline std::string PageText(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

}  // namespace curvata
