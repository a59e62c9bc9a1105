#pragma once
// Form data is measured in twips, 1440 to the inch; the screen counts pixels.
#include "ui/numbers.h"

namespace curvata {

struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Twips to whole pixels: to the nearest pixel, halves to even, as every fraction
// the program makes whole. Truncating would put a box a pixel off on screens
// whose twips per pixel do not divide the form's measures.
inline int PixelsOf(double twips, double twipsPerPixel) { return RoundToInt(twips / twipsPerPixel); }

}  // namespace curvata
