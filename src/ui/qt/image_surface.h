#pragma once
// A drawing surface kept in an image: everything drawn stays until Clear, and
// the widget that shows it only copies the image when it repaints.
#include <QImage>
#include <QPainter>
#include <memory>

#include "ui/drawing_surface.h"

namespace curvata {

class ImageSurface final : public DrawingSurface {
 public:
  // `logicalSize` in pixels; one drawing unit is pxPerUnitX by pxPerUnitY pixels.
  ImageSurface(QSize logicalSize, double pxPerUnitX, double pxPerUnitY, Color back,
               qreal devicePixelRatio = 1.0);
  ~ImageSurface() override;

  Color BackColor() const override { return back_; }
  // The image with every stroke so far.
  const QImage& Image() const;

 protected:
  void Paint(Stroke kind, PointF from, PointF to, Color color) override;
  void Erase() override;
  void PaintPolygon(std::span<const PointF> corners, Color color) override;

 private:
  QPainter& Painter();
  void Finish() const;

  mutable QImage image_;
  // Kept open between strokes: opening a painter costs more than a short line.
  mutable std::unique_ptr<QPainter> painter_;
  double pxPerUnitX_;
  double pxPerUnitY_;
  Color back_;
};

}  // namespace curvata
