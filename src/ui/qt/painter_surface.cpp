/*
 * Draws strokes and filled polygons straight through a painter that the caller owns and must keep
 * alive and active while drawing. Each point is mapped by toDevice_ before it reaches the painter.
 * No stroke is kept here, and pen and brush are set anew for each one.
 */
#include "ui/qt/painter_surface.h"

#include <QPen>
#include <QPolygonF>

#include "ui/qt/qt_color.h"

namespace curvata {
namespace {
constexpr qreal kLineWidth = 2;  // drawing units
}

PainterSurface::PainterSurface(QPainter& painter, const QTransform& toDevice, const QRectF& bounds, Color back)
    : painter_(painter), toDevice_(toDevice), bounds_(bounds), back_(back) {}

void PainterSurface::Paint(Stroke kind, PointF from, PointF to, Color color) {
  // The same caps as the window's image, at the page's scale.
  QPen pen(ToQColor(color), kLineWidth * toDevice_.m11());
  // The width above takes m11, the horizontal scale, for every direction: at scale 3 a line is 6
  // device units wide.
  pen.setCapStyle(Qt::SquareCap);
  painter_.setPen(pen);
  painter_.setBrush(Qt::NoBrush);
  const QPointF a = toDevice_.map(QPointF(from.x, from.y));
  const QPointF b = toDevice_.map(QPointF(to.x, to.y));
  switch (kind) {
    case Stroke::Line:
    case Stroke::Continued: painter_.drawLine(a, b); break;
    case Stroke::Box: painter_.drawRect(QRectF(a, b).normalized()); break;
    case Stroke::Point: painter_.drawPoint(a); break;
  }
}

void PainterSurface::PaintPolygon(std::span<const PointF> corners, Color color) {
  QPolygonF shape;
  shape.reserve(static_cast<qsizetype>(corners.size()));
  for (const PointF p : corners) shape << toDevice_.map(QPointF(p.x, p.y));
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(ToQColor(color));
  painter_.drawPolygon(shape);
}

// fillRect takes its own colour, so the pen and brush of the last stroke play no part.
void PainterSurface::Erase() { painter_.fillRect(toDevice_.mapRect(bounds_), ToQColor(back_)); }

}  // namespace curvata
