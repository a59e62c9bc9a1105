/*
 * Draws strokes and filled polygons into a QImage, scaling drawing units to logical pixels itself.
 * The first stroke opens a painter on the image through Painter(), and later strokes share it.
 * Reading the image, erasing it and destroying the surface go through Finish() first, so that no
 * painter is active then; the next stroke opens a new one.
 */
#include "ui/qt/image_surface.h"

#include <QPen>
#include <QPolygonF>

#include "ui/qt/qt_color.h"

namespace curvata {
namespace {
constexpr qreal kLineWidth = 2;  // pixels, whatever the drawing unit
}

ImageSurface::ImageSurface(QSize logicalSize, double pxPerUnitX, double pxPerUnitY, Color back,
                           qreal devicePixelRatio)
    : image_((QSizeF(logicalSize) * devicePixelRatio).toSize(), QImage::Format_RGB32),
      pxPerUnitX_(pxPerUnitX),
      pxPerUnitY_(pxPerUnitY),
      back_(back) {
  // With the ratio set, painters take logical coordinates: 300 x 200 at ratio 1.5 is stored as 450
  // x 300 pixels.
  image_.setDevicePixelRatio(devicePixelRatio);
  image_.fill(ToQColor(back_));
}

ImageSurface::~ImageSurface() { Finish(); }

const QImage& ImageSurface::Image() const {
  Finish();
  return image_;
}

void ImageSurface::Finish() const {
  if (painter_) painter_->end();
  painter_.reset();
}

QPainter& ImageSurface::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
  }
  return *painter_;
}

void ImageSurface::Paint(Stroke kind, PointF from, PointF to, Color color) {
  QPainter& p = Painter();
  // A cosmetic pen is measured in device pixels, so ratio 2 needs width 4 to cover 2 logical
  // pixels.
  QPen pen(ToQColor(color), kLineWidth * image_.devicePixelRatio());
  pen.setCosmetic(true);
  // Round caps cost several times more to rasterise and change a few pixels at most.
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  // Mapping the points is cheaper than a scaled painter.
  const QPointF a(from.x * pxPerUnitX_, from.y * pxPerUnitY_);
  const QPointF b(to.x * pxPerUnitX_, to.y * pxPerUnitY_);
  switch (kind) {
    case Stroke::Line:
    case Stroke::Continued: p.drawLine(a, b); break;
    // The second corner may lie left of or above the first; normalized() makes the size positive.
    case Stroke::Box: p.drawRect(QRectF(a, b).normalized()); break;
    case Stroke::Point: p.drawPoint(a); break;
  }
}

void ImageSurface::PaintPolygon(std::span<const PointF> corners, Color color) {
  QPainter& p = Painter();
  QPolygonF shape;
  shape.reserve(static_cast<qsizetype>(corners.size()));
  for (const PointF c : corners) shape << QPointF(c.x * pxPerUnitX_, c.y * pxPerUnitY_);
  p.setPen(Qt::NoPen);
  p.setBrush(ToQColor(color));
  p.drawPolygon(shape);
}

void ImageSurface::Erase() {
  Finish();
  image_.fill(ToQColor(back_));
}

}  // namespace curvata
