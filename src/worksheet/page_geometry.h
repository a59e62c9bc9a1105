#pragma once
// Rectangles and points on a printed page, in points (1/72 inch), y downward.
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

// Every page keeps this margin on each side; only the footer stands in the bottom one.
inline constexpr double kMargin = 42;

}  // namespace curvata
