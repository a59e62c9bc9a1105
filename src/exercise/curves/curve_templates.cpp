/*
 * Lays a table of (across, up) vertices on the surface, scaled and moved to a base point; the rise
 * and the fall take base and scale from the pen fields.
 */
#include "exercise/curves/curve_templates.h"

#include "exercise/state/drawing_units.h"

namespace curvata {

void DrawPolyline(DrawingSurface& surface, Color color, std::span<const CurveVertex> vertices,
                  int separateLines, double baseX, double baseY, double unitX, double unitY) {
  const auto at = [&](const CurveVertex& v) { return At(baseX + v.across * unitX, baseY - v.up * unitY); };
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    // A separate line brings its own start, while LineTo goes on from the last stroke, so a count
    // of at least 1 ties the polyline to its base.
    if (static_cast<int>(i) <= separateLines) {
      surface.Line(at(vertices[i - 1]), at(vertices[i]), color);
    } else {
      surface.LineTo(at(vertices[i]), color);
    }
  }
}

void RiseCurve(const ExerciseState& s, DrawingSurface& surface) {
  DrawPolyline(surface, s.DrawColor, kRiseVertices, 1, s.PenX, s.PenY, s.StepX, s.StepY);
}

void FallCurve(const ExerciseState& s, DrawingSurface& surface) {
  DrawPolyline(surface, s.DrawColor, kFallVertices, 2, s.PenX, s.PenY, s.StepX, s.StepY);
}

}  // namespace curvata
