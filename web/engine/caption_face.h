#pragma once
// The vertical axis caption's face as the desktop lays it out: Arial 12 bold becomes
// Liberation Sans Bold at 16 CSS pixels, and a printed line is as tall as the face's
// ascent plus descent, unrounded, as Qt measures it (a browser rounds both).
#include "css_pixels.h"

namespace curvata {

// Liberation Sans Bold's horizontal header, in font units.
inline constexpr double kCaptionUnitsPerEm = 2048;
inline constexpr double kCaptionAscent = 1854;
inline constexpr double kCaptionDescent = 434;

inline constexpr double kCaptionPoints = 12;
inline constexpr double kCaptionPx = kCaptionPoints * kCssPixelsPerPoint;

inline constexpr double kCaptionLineHeight = (kCaptionAscent + kCaptionDescent) / kCaptionUnitsPerEm * kCaptionPx;

}  // namespace curvata
