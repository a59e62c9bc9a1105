#pragma once
// A drawing surface kept in an RGBA8 pixel buffer, without any toolkit, for the
// web build: the same persistent strokes as the desktop's image surface, with
// pixels that follow Qt's raster engine for a cosmetic pen 2 device pixels wide
// per unit of pixel ratio, square caps and no antialiasing.
//
// Qt's rules, which this surface reproduces (see raster_surface.cpp):
// - A line is its square-capped rectangle (the segment extended by half the pen
//   width at each end, as wide as the pen); a point is such a line from the point
//   to 1/63 pixel right of it; a box is its four edges joined with bevels.
// - A pixel belongs to a shape when its center lies inside; a center exactly on
//   an edge belongs to the shape when the edge is the shape's right or bottom
//   edge, not its left or top edge (centers in (left, right] x (top, bottom]).
// - Slanted lines have their corners snapped down to a 1/64-pixel grid, and their
//   edges are walked in 16.16 fixed point, as Qt does.
#include <cstdint>
#include <vector>

#include "ui/drawing_surface.h"

namespace curvata {

// Device pixels from (left, top) up to, not including, (right, bottom).
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

class RasterSurface final : public DrawingSurface {
 public:
  // `logicalWidth` by `logicalHeight` pixels; one drawing unit is pxPerUnitX by
  // pxPerUnitY logical pixels, one logical pixel devicePixelRatio device pixels.
  RasterSurface(int logicalWidth, int logicalHeight, double pxPerUnitX, double pxPerUnitY, Color back,
                double devicePixelRatio = 1.0);

  Color BackColor() const override { return back_; }

  // Device pixels, rows from the top, 4 bytes a pixel: red, green, blue, alpha (255).
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  double DevicePixelRatio() const { return ratio_; }
  // The colour of a device pixel inside the image.
  Color At(int x, int y) const;
  // The pixels written since the last call, so that a copy of the image need take only those:
  // the whole image at first; a clear puts back only what strokes wrote.
  PixelRect TakeChanged();

 protected:
  void Paint(Stroke kind, PointF from, PointF to, Color color) override;
  void Erase() override;
  void PaintPolygon(std::span<const PointF> corners, Color color) override;

 private:
  struct Pt {
    double x;
    double y;
  };

  // Device pixels x1..x2 of row y, clipped to the image.
  void Span(int y, int x1, int x2);
  // Qt's wide non-antialiased line: `width` is relative to |b - a|.
  void RasterizeLine(Pt a, Pt b, double width, bool squareCap);
  // A closed polygon set, filled by the nonzero winding rule; points in 26.6 fixed point.
  struct Edge {
    std::int64_t ax, ay, bx, by;
  };
  void FillWinding(const std::vector<Edge>& edges);
  void StrokeBox(Pt a, Pt b);
  // Sets the pixels of `rect` to the background.
  void Fill(PixelRect rect);
  static void Grow(PixelRect& rect, PixelRect more);

  int width_;
  int height_;
  double pxPerUnitX_;
  double pxPerUnitY_;
  double ratio_;
  double penWidth_;  // device pixels
  Color back_;
  Color ink_ = 0;    // the colour of the stroke being drawn
  std::vector<std::uint8_t> pixels_;
  PixelRect changed_;
  PixelRect inked_;  // bounds of what strokes wrote since the last clear
};

}  // namespace curvata
