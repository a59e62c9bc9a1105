#include "ui/qt/image_surface.h"

#include <QPen>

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
    painter_->scale(pxPerUnitX_, pxPerUnitY_);
  }
  return *painter_;
}

void ImageSurface::Paint(Stroke kind, PointF from, PointF to, Color color) {
  QPainter& p = Painter();
  QPen pen(ToQColor(color), kLineWidth * image_.devicePixelRatio());
  pen.setCosmetic(true);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QPointF a(from.x, from.y);
  const QPointF b(to.x, to.y);
  switch (kind) {
    case Stroke::Line:
    case Stroke::Continued: p.drawLine(a, b); break;
    case Stroke::Box: p.drawRect(QRectF(a, b).normalized()); break;
    case Stroke::Point: p.drawPoint(a); break;
  }
}

void ImageSurface::Erase() {
  Finish();
  image_.fill(ToQColor(back_));
}

}  // namespace curvata
