#pragma once
// The student's graph of a story: one height for each place across the graph, as drawn with a
// pen from point to point. Drawing back over a stretch replaces it; the pen stays on the graph.
#include <optional>

#include "exercise/curves/curve_profile.h"

namespace curvata {

// A point on the graph: `place` from 0 (the vertical axis) to kProfileSamples - 1 (the right
// edge), `height` from 0 (the time axis) to 100 (the top).
struct SketchPoint {
  double place = 0;
  double height = 0;
};

class Sketch {
 public:
  Sketch();

  // The pen touches the graph, or moves on it to `point`, drawing every place on the way.
  void PenDown(SketchPoint point);
  void DrawTo(SketchPoint point);
  void PenUp() { pen_.reset(); }
  // Takes back the places from `place` on (the keyboard's pen going back).
  void EraseFrom(int place);
  void Clear();
  // The sketch becomes `heights` (a height, or none, for each place), with the pen lifted.
  void Replace(const CurveProfile& heights);

  const CurveProfile& Heights() const { return heights_; }
  bool Empty() const;
  // The rightmost place drawn, with its height; none on an empty sketch.
  std::optional<SketchPoint> End() const;
  std::optional<SketchPoint> Pen() const { return pen_; }

 private:
  void Set(double place, double height);

  CurveProfile heights_;
  std::optional<SketchPoint> pen_;
};

// `point` kept on the graph: the pen stays on its edge.
SketchPoint OnGraph(SketchPoint point);

}  // namespace curvata
