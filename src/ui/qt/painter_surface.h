#pragma once
// A drawing surface over a painter on a vector device such as a PDF page: each
// stroke becomes a line of the page at once, 2 drawing units wide, so it stays
// sharp at any printer's resolution.
#include <QPainter>
#include <QRectF>
#include <QTransform>

#include "ui/drawing_surface.h"

namespace curvata {

class PainterSurface final : public DrawingSurface {
 public:
  // `toDevice` maps drawing units to the painter's device and scales alike in x and y;
  // `bounds` (drawing units) is what Clear paints over in `back`.
  PainterSurface(QPainter& painter, const QTransform& toDevice, const QRectF& bounds, Color back);

  Color BackColor() const override { return back_; }

 protected:
  void Paint(Stroke kind, PointF from, PointF to, Color color) override;
  void Erase() override;
  void PaintPolygon(std::span<const PointF> corners, Color color) override;

 private:
  QPainter& painter_;
  QTransform toDevice_;
  QRectF bounds_;
  Color back_;
};

}  // namespace curvata
