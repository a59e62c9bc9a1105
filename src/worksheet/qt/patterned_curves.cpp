/*
 * Gathers curve strokes into one path for each graph number, while strokes of other colours pass
 * straight to page_. Paint fills the paths in drawing units; Finish maps them to the device,
 * strokes them in the order 1, 2, 3 and empties them. Finish must follow the last stroke, since a
 * gathered curve is not drawn before it.
 */
#include "worksheet/qt/patterned_curves.h"

#include <QPen>

#include "ui/qt/qt_color.h"
#include "worksheet/printed_curves.h"

namespace curvata {

QPen CurvePen(int number, qreal width) {
  const CurvePrint& print = PrintOf(number);
  QPen pen(ToQColor(print.color), width);
  // Other caps would lengthen each dash by half a width at both ends, cutting the dotted pattern's
  // gap from 2.5 to 1.5.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  if (!print.dashes.empty()) pen.setDashPattern(QList<qreal>(print.dashes.begin(), print.dashes.end()));
  return pen;
}

PatternedCurves::PatternedCurves(PainterSurface& page, QPainter& painter, const QTransform& toDevice)
    : page_(page), painter_(painter), toDevice_(toDevice) {}

void PatternedCurves::Paint(Stroke kind, PointF from, PointF to, Color color) {
  const int number = GraphNumberOfColor(color);
  if (number == 0) {
    if (kind == Stroke::Box) {
      page_.Box(from, {to.x - from.x, to.y - from.y}, color);
    } else if (kind == Stroke::Point) {
      page_.Point(from, color);
    } else {
      page_.Line(from, to, color);
    }
    return;
  }
  // Slot 0 stays empty, so the graph number is the index.
  QPainterPath& path = curves_[static_cast<std::size_t>(number)];
  const QPointF a(from.x, from.y);
  const QPointF b(to.x, to.y);
  // A stroke that starts where the curve's last one ended continues the same line.
  if (kind == Stroke::Point || path.elementCount() == 0 || path.currentPosition() != a) {
    path.moveTo(a);
  }
  if (kind == Stroke::Box) {
    // The two corners may come in either order; normalized() keeps width and height from being
    // negative.
    path.addRect(QRectF(a, b).normalized());
  } else if (kind != Stroke::Point) {
    path.lineTo(b);
  }
}

void PatternedCurves::Erase() {
  page_.Clear();
  for (QPainterPath& path : curves_) path = QPainterPath();
}

void PatternedCurves::Finish() {
  painter_.save();
  painter_.setBrush(Qt::NoBrush);
  for (int number = 1; number <= 3; ++number) {
    QPainterPath& path = curves_[static_cast<std::size_t>(number)];
    if (path.isEmpty()) continue;
    // The mapped path is in device units, so the width is scaled as well; m11() is the horizontal
    // scale, which serves for both directions only if they are scaled alike.
    painter_.setPen(CurvePen(number, kCurveWidthUnits * toDevice_.m11()));
    painter_.drawPath(toDevice_.map(path));
    path = QPainterPath();
  }
  painter_.restore();
}

}  // namespace curvata
