/*
 * Passes the shape routines' strokes to the surface in DrawColor and keeps their pen in the shared
 * state, so the templates, which read PenX, PenY and the steps from there, see each change at
 * once.
 */
#include "exercise/curves/shape_drawing.h"

#include "exercise/curves/curve_templates.h"
#include "exercise/curves/curve_vertex_tables.h"
#include "exercise/state/drawing_units.h"

namespace curvata {

void ShapeDrawing::SetPenX(double v) { s_.PenX = Single(v); }
void ShapeDrawing::SetPenY(double v) { s_.PenY = Single(v); }
void ShapeDrawing::SetStepX(double v) { s_.StepX = Single(v); }
void ShapeDrawing::SetStepY(double v) { s_.StepY = Single(v); }

void ShapeDrawing::SetPen(double x, double y) {
  SetPenX(x);
  SetPenY(y);
}

void ShapeDrawing::SetSteps(double x, double y) {
  SetStepX(x);
  SetStepY(y);
}

void ShapeDrawing::Line(double x1, double y1, double x2, double y2) {
  surface_.Line(At(x1, y1), At(x2, y2), s_.DrawColor);
}

void ShapeDrawing::LineTo(double x, double y) { surface_.LineTo(At(x, y), s_.DrawColor); }

void ShapeDrawing::Point(double x, double y) { surface_.Point(At(x, y), s_.DrawColor); }

void ShapeDrawing::Rise() const { RiseCurve(s_, surface_); }

void ShapeDrawing::Fall() const { FallCurve(s_, surface_); }

void ShapeDrawing::Erratic() const {
  // The table ends 198 units across, and 198 * 2.87 is about 568, the frame width that SetUpFrame
  // sets.
  DrawPolyline(surface_, s_.DrawColor, kErraticVertices, 1, PenX(), PenY(), kErraticUnitX, kHeightUnit);
}

}  // namespace curvata
