#pragma once
// A drawing surface that keeps its strokes as data, to look at or to draw again
// on another surface.
#include <vector>

#include "ui/drawing_surface.h"

namespace curvata {

struct RecordedStroke {
  Stroke kind;
  PointF from;
  PointF to;  // for a box the opposite corner, for a point the point itself
  Color color;
};

struct RecordedPolygon {
  std::vector<PointF> corners;
  Color color;
};

class StrokeLog final : public DrawingSurface {
 public:
  explicit StrokeLog(Color back = 0xF0F0F0) : back_(back) {}
  Color BackColor() const override { return back_; }

  std::vector<RecordedStroke> strokes;
  std::vector<RecordedPolygon> polygons;
  int clears = 0;

 protected:
  void Paint(Stroke kind, PointF from, PointF to, Color color) override {
    strokes.push_back({kind, from, to, color});
  }
  void Erase() override {
    strokes.clear();
    polygons.clear();
    ++clears;
  }
  void PaintPolygon(std::span<const PointF> corners, Color color) override {
    polygons.push_back({{corners.begin(), corners.end()}, color});
  }

 private:
  Color back_;
};

// Draws one stroke again on `surface`.
void Replay(const RecordedStroke& stroke, DrawingSurface& surface);
// Draws the strokes again, in their order, on `surface`.
void Replay(const std::vector<RecordedStroke>& strokes, DrawingSurface& surface);

}  // namespace curvata
