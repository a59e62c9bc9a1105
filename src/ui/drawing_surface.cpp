/*
 * Each public stroke works out absolute end points, hands them to the subclass's Paint, and moves
 * the pen afterwards, so a continued line starts at the old pen position.
 */
#include "ui/drawing_surface.h"

namespace curvata {

void DrawingSurface::Clear() {
  Erase();
  pen_ = {};
}

void DrawingSurface::Line(PointF from, PointF to, Color color) {
  Paint(Stroke::Line, from, to, color);
  pen_ = to;
}

void DrawingSurface::LineTo(PointF to, Color color) {
  Paint(Stroke::Continued, pen_, to, color);
  pen_ = to;
}

void DrawingSurface::Box(PointF corner, PointF size, Color color) {
  // Corner (1, 2) with size (3, 4) gives (4, 6), where the pen ends.
  const PointF opposite{corner.x + size.x, corner.y + size.y};
  Paint(Stroke::Box, corner, opposite, color);
  pen_ = opposite;
}

void DrawingSurface::Point(PointF at, Color color) {
  Paint(Stroke::Point, at, at, color);
  pen_ = at;
}

}  // namespace curvata
