#pragma once
// The screen as measured once at start: its size in pixels and its twips per pixel.
#include <cstdint>

namespace curvata {

struct ScreenInfo {
  int widthPx = 1024;
  int heightPx = 768;
  double twipsPerPixelX = 15;  // 1440 / logical DPI
  double twipsPerPixelY = 15;

  double WidthTwips() const { return widthPx * twipsPerPixelX; }
  double HeightTwips() const { return heightPx * twipsPerPixelY; }

  static ScreenInfo FromDpi(int widthPx, int heightPx, double dpiX, double dpiY) {
    return {widthPx, heightPx, 1440.0 / dpiX, 1440.0 / dpiY};
  }
};

// -1 when the screen is smaller than 1024 x 768 pixels, else 0.
std::int16_t ScreenTestSmall(const ScreenInfo& screen);

}  // namespace curvata
