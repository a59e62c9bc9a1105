#pragma once
// A drawing surface for the sheet's pictures: the axes go straight to the page, and each
// numbered curve is gathered into one path, then stroked in its number's print colour and
// pattern, so that the pattern runs on along the curve's many short strokes.
#include <QPainterPath>
#include <QPen>
#include <array>

#include "ui/qt/painter_surface.h"

namespace curvata {

inline constexpr qreal kCurveWidthUnits = 2;  // drawing units, as the window's lines

// The pen of graph number `number`'s curve, `width` wide on the device.
QPen CurvePen(int number, qreal width);

class PatternedCurves final : public DrawingSurface {
 public:
  // Draws what is not a curve on `page`; `toDevice` maps drawing units to `painter`'s device.
  PatternedCurves(PainterSurface& page, QPainter& painter, const QTransform& toDevice);
  // Strokes the curves gathered so far.
  void Finish();

  Color BackColor() const override { return page_.BackColor(); }

 protected:
  void Paint(Stroke kind, PointF from, PointF to, Color color) override;
  void Erase() override;
  void PaintPolygon(std::span<const PointF> corners, Color color) override { page_.Polygon(corners, color); }

 private:
  PainterSurface& page_;
  QPainter& painter_;
  QTransform toDevice_;
  std::array<QPainterPath, 4> curves_;  // by graph number
};

}  // namespace curvata
