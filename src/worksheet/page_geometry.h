#pragma once
// Rectangles and points on a printed page, in points (1/72 inch), y downward.
#include "ui/drawing_surface.h"

namespace curvata {

struct PointPt {
  double x = 0;
  double y = 0;
};

struct RectPt {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double Bottom() const { return y + height; }
};

// The page furniture every sheet shares.
inline constexpr double kMargin = 42;
inline constexpr double kFooterBelowMargin = 18;  // the footer's baseline, below the bottom margin
inline constexpr double kFooterPoints = 8;

}  // namespace curvata
