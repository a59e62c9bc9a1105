#pragma once
// A persistent drawing surface: what is drawn stays until Clear. Every stroke
// leaves the pen at its last point; a continued line starts from the pen.
#include <span>

#include "ui/color.h"

namespace curvata {

struct PointF {
  float x = 0;
  float y = 0;
  friend bool operator==(PointF, PointF) = default;
};

enum class Stroke { Line, Continued, Box, Point };

class DrawingSurface {
 public:
  virtual ~DrawingSurface() = default;

  void Clear();
  void Line(PointF from, PointF to, Color color);
  void LineTo(PointF to, Color color);
  // The second corner is given relative to the first.
  void Box(PointF corner, PointF size, Color color);
  void Point(PointF at, Color color);
  // A shape filled in the colour, without an outline: for line art. It leaves the pen where it was.
  void Polygon(std::span<const PointF> corners, Color color) { PaintPolygon(corners, color); }

  PointF Pen() const { return pen_; }
  virtual Color BackColor() const = 0;

 protected:
  // For Box, `to` is the absolute opposite corner; for Point, from == to.
  virtual void Paint(Stroke kind, PointF from, PointF to, Color color) = 0;
  virtual void Erase() = 0;
  virtual void PaintPolygon(std::span<const PointF> corners, Color color) = 0;

 private:
  PointF pen_;
};

}  // namespace curvata
