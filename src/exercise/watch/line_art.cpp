/*
 * Collects shapes as parts that are all point lists, then plays them back on a surface. Boxes and
 * circles are reduced to corners and end up in Line or Fill, so DrawArt only has to know polygons,
 * open lines and single points. The order of `parts` is the painting order: what is added later
 * covers what is already there.
 */
#include "exercise/watch/line_art.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace curvata {

void LineArt::Line(Role role, Color color, std::vector<PointF> points) {
  parts.push_back({role, false, color, std::move(points)});
}

void LineArt::Fill(Role role, Color color, std::vector<PointF> corners) {
  parts.push_back({role, true, color, std::move(corners)});
}

void LineArt::Box(Role role, Color color, PointF corner, PointF size, bool filled) {
  const float right = corner.x + size.x;
  const float bottom = corner.y + size.y;
  std::vector<PointF> corners{corner, {right, corner.y}, {right, bottom}, {corner.x, bottom}};
  if (filled) {
    Fill(role, color, std::move(corners));
  } else {
    // A line is not closed by itself, so the first corner is repeated to draw the fourth side; a
    // filled polygon does without.
    corners.push_back(corner);
    Line(role, color, std::move(corners));
  }
}

void LineArt::Circle(Role role, Color color, PointF center, float radius, bool filled) {
  std::vector<PointF> corners = CircleCorners(center, radius);
  if (filled) {
    Fill(role, color, std::move(corners));
  } else {
    corners.push_back(corners.front());
    Line(role, color, std::move(corners));
  }
}

// The pointers lead into `parts`, so they hold only until a part is added or the art is gone.
std::vector<const ArtPart*> LineArt::PartsOf(Role role) const {
  std::vector<const ArtPart*> found;
  for (const ArtPart& part : parts) {
    if (part.role == role) found.push_back(&part);
  }
  return found;
}

PointF OnCircle(PointF center, double radius, double angle) {
  return {static_cast<float>(center.x + radius * std::cos(angle)), static_cast<float>(center.y + radius * std::sin(angle))};
}

std::vector<PointF> CircleCorners(PointF center, float radius) {
  // A corner every 3 units of the rim, at least 12: a 40-unit circle has 84.
  const int count = std::max(12, static_cast<int>(std::ceil(2 * std::numbers::pi * radius / 3)));
  std::vector<PointF> corners;
  corners.reserve(static_cast<std::size_t>(count));
  // The angle stops one step short of the full turn, so the first corner is not repeated. A radius
  // of 5 would need 11 corners and gets the least, 12.
  for (int i = 0; i < count; ++i) corners.push_back(OnCircle(center, radius, 2 * std::numbers::pi * i / count));
  return corners;
}

void DrawArt(const LineArt& art, DrawingSurface& surface) {
  for (const ArtPart& part : art.parts) {
    if (part.points.empty()) continue;
    if (part.filled) {
      surface.Polygon(part.points, part.color);
      continue;
    }
    // A line of one point has no second point to read below, and is drawn as a dot.
    if (part.points.size() == 1) {
      surface.Point(part.points.front(), part.color);
      continue;
    }
    surface.Line(part.points[0], part.points[1], part.color);
    for (std::size_t i = 2; i < part.points.size(); ++i) surface.LineTo(part.points[i], part.color);
  }
}

}  // namespace curvata
