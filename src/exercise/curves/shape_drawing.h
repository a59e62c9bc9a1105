#pragma once
// What a curve-shape routine works with: the frame as it is when the routine
// starts, the shared pen fields (stored single, read back as double) and the
// three strokes in DrawColor.
#include "exercise/state/exercise_state.h"
#include "ui/drawing_surface.h"

namespace curvata {

// Literal units of the shapes, not derived from the frame: one hundredth of the
// frame height, and shape 10's step across.
inline constexpr double kHeightUnit = 3.5;
inline constexpr double kErraticUnitX = 2.87;

class ShapeDrawing {
 public:
  ShapeDrawing(ExerciseState& s, DrawingSurface& surface)
      : OX(s.OriginX), OY(s.OriginY), W(s.GraphWidth), H(s.GraphHeight), s_(s), surface_(surface) {}

  const double OX;
  const double OY;
  const double W;
  const double H;

  double PenX() const { return s_.PenX; }
  double PenY() const { return s_.PenY; }
  double StepX() const { return s_.StepX; }
  double StepY() const { return s_.StepY; }
  void SetPenX(double v);
  void SetPenY(double v);
  void SetStepX(double v);
  void SetStepY(double v);
  void SetPen(double x, double y);
  void SetSteps(double x, double y);
  // PenX moves on by one template's width.
  void AdvanceTemplate() { SetPenX(PenX() + 68 * StepX()); }

  bool OnAxis() const { return s_.DrawOnAxis != 0; }

  void Line(double x1, double y1, double x2, double y2);
  void LineTo(double x, double y);
  void Point(double x, double y);
  void Rise() const;
  void Fall() const;
  // Shape 10's table, based at (PenX, PenY).
  void Erratic() const;

  // A loop "for PenX = from to to step step": bounds evaluated once, PenX left at
  // the first value beyond `to`.
  template <typename Body>
  void ForPenX(double from, double to, double step, Body body) {
    for (SetPenX(from); PenX() <= to; SetPenX(PenX() + step)) body();
  }

 private:
  ExerciseState& s_;
  DrawingSurface& surface_;
};

}  // namespace curvata
