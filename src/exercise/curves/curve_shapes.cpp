/*
 * Draws the numbered curves and the speed graph as strokes scaled to the frame. DrawCurveShape
 * picks a routine from a table by number; the routine sets the pen and step fields through a
 * ShapeDrawing, then strokes templates, straight lines or a parabola. Those fields belong to the
 * caller's ExerciseState and stay changed afterwards. LineTo goes on from the stroke before it, so
 * the order of strokes matters.
 */
#include "exercise/curves/curve_shapes.h"

#include <array>

#include "exercise/curves/shape_drawing.h"

namespace curvata {
namespace {

using Template = void (ShapeDrawing::*)() const;

constexpr Template kRise = &ShapeDrawing::Rise;
constexpr Template kFall = &ShapeDrawing::Fall;

// One template, then the next one template's width further on.
void TemplatePair(ShapeDrawing& d, Template first, Template second) {
  (d.*first)();
  d.AdvanceTemplate();
  (d.*second)();
}

// A wave train: `times` pairs of templates side by side from the pen.
void Waves(ShapeDrawing& d, int times, Template first, Template second) {
  for (int i = 0; i < times; ++i) {
    TemplatePair(d, first, second);
    d.AdvanceTemplate();
  }
}

// A V of two half-width templates whose low end sits `lift` above the axis.
void SmoothV(ShapeDrawing& d, double lift) {
  d.SetPen(d.OX, d.OY - lift);
  // Each template is 68 steps wide, so this gives it half the frame: with W = 568 a step is about
  // 4.18, and 68 of them make 284.
  d.SetSteps(0.5 * d.W / 68, kHeightUnit);
  TemplatePair(d, kFall, kRise);
}

// y = PenY * PenY * 0.43 above the axis, with PenY set by `height` from PenX.
template <typename Height>
void ParabolaStep(ShapeDrawing& d, Height height) {
  // PenY serves here as the parabola's parameter, not as a canvas height. In shape 8 at PenX = 5
  // with W = 568 it is 0.04 * 563 = 22.52, and the line goes to about 218 above the axis.
  d.SetPenY(height(d.PenX()));
  d.LineTo(d.OX + d.PenX(), d.OY - d.PenY() * d.PenY() * 0.43);
}

void Shape1(ShapeDrawing& d) { SmoothV(d, 1); }

void Shape2(ShapeDrawing& d) {
  d.SetPen(d.OX, d.OY - 1);
  d.SetSteps(0.3 * d.W / 68, kHeightUnit);
  d.Rise();
  d.SetPenX(d.OX + 68 * d.StepX());
  d.SetPenY(d.OY - 48 * kHeightUnit + 2);
  d.Line(d.PenX(), d.PenY(), d.PenX() + 3, d.PenY() + 1);
  d.LineTo(d.OX + d.W, d.OY);
}

void Shape3(ShapeDrawing& d) {
  d.SetPen(d.OX, d.OY);
  d.SetSteps(0.1 * d.W / 68, 0.3 * kHeightUnit);
  d.Rise();
  d.SetPenX(d.OX + 68 * d.StepX());
  d.SetPenY(d.OY - 47 * d.StepY());
  d.LineTo(d.PenX() + 0.4 * d.W, d.PenY());
  d.SetPenX(d.PenX() + 0.4 * d.W);
  // A fall is based at its low end: with the pen on the axis it starts 47 * 1.05 = 49.35 up, level
  // with the line just drawn.
  d.SetPenY(d.OY);
  d.SetStepX(0.1 * d.W / 68);
  d.Fall();
  d.AdvanceTemplate();
  d.SetSteps(0.2 * d.W / 68, kHeightUnit);
  TemplatePair(d, kRise, kFall);
}

void Shape4(ShapeDrawing& d) {
  d.SetPenX(d.OX + 0.7 * d.W);
  d.SetPenY(d.OY - 30 * kHeightUnit);
  d.Line(d.OX + 1, d.PenY(), d.PenX(), d.PenY());
  d.SetSteps(0.3 * d.W / 68, kHeightUnit);
  d.Rise();
}

void Shape5(ShapeDrawing& d) {
  if (d.OnAxis()) d.Line(d.OX, d.OY, d.OX + d.W, d.OY);
}

void Shape6(ShapeDrawing& d) {
  d.SetPen(d.OX + 1, d.OY - 30 * kHeightUnit);
  // One stair is 102 steps: 68 for the rise and 34 for the level run that LineTo adds. Three
  // stairs of 0.33 * W cover 0.99 of the width.
  d.SetSteps(0.33 * d.W / 102, 0.3 * kHeightUnit);
  for (int i = 0; i < 3; ++i) {
    d.Rise();
    d.SetPenX(d.PenX() + 102 * d.StepX());
    d.SetPenY(d.PenY() - 47 * d.StepY());
    d.LineTo(d.PenX(), d.PenY());
  }
}

void Shape7(ShapeDrawing& d) {
  d.SetPen(d.OX + 1, d.OY - 0.55 * d.H);
  // This line has no length; it puts the surface's current point at the start, from which the
  // first LineTo goes on.
  d.Line(d.PenX(), d.PenY(), d.PenX(), d.PenY());
  d.SetSteps(0.33 * d.W / 102, 0.3 * kHeightUnit);
  for (int i = 0; i < 3; ++i) {
    d.SetPenX(d.PenX() + 34 * d.StepX());
    d.LineTo(d.PenX(), d.PenY());
    d.SetPenY(d.PenY() + 1 + 47 * d.StepY());
    d.Fall();
    d.AdvanceTemplate();
  }
}

void Shape8(ShapeDrawing& d) {
  d.Point(d.OX + 1, d.OY - 0.64 * d.H);
  const double w = d.W;
  d.ForPenX(5, w, 5, [&] { ParabolaStep(d, [w](double x) { return 0.04 * (w - x); }); });
}

void Shape9(ShapeDrawing& d) {
  const auto step = [&] { ParabolaStep(d, [](double x) { return 0.1 * x; }); };
  d.Point(d.OX + 1, d.OY - 1);
  d.ForPenX(2, 0.25 * d.W, 2, step);
  // The first loop leaves PenX at 144 when W = 568, so this one runs from 149 in steps of 5 and
  // its last point is at 284.
  d.ForPenX(d.PenX() + 5, 0.5 * d.W, 5, step);
}

void Shape10(ShapeDrawing& d) {
  d.SetPen(d.OX, d.OY - kHeightUnit * 15);
  d.Erratic();
}

void Shape11(ShapeDrawing& d) { d.Line(d.OX + 1, d.OY - 1, d.OX + 0.8 * d.W, d.OY - d.H); }

void Shape12(ShapeDrawing& d) { d.Line(d.OX + 1, d.OY - 1, d.OX + d.W, d.OY - 0.8 * d.H); }

void Shape13(ShapeDrawing& d) { d.Line(d.OX + 1, d.OY - 0.9000001 * d.H, d.OX + d.W, d.OY - 0.1 * d.H); }

void Shape14(ShapeDrawing& d) {
  d.Line(d.OX + 1, d.OY - 60 * kHeightUnit, d.OX + d.W, d.OY - 60 * kHeightUnit);
}

void Shape15(ShapeDrawing& d) {
  Shape9(d);
  // Shape 9 leaves PenX one step past its end, an offset of 289 when W = 568; less 5 and plus OX
  // it is the curve's last point. PenY still holds 28.4, which the next line turns into a height
  // of about 347.
  d.SetPenX(d.OX + d.PenX() - 5);
  d.SetPenY(d.OY - d.PenY() * d.PenY() * 0.43);
  d.Line(d.PenX(), d.PenY(), d.PenX(), d.OY);
  d.Line(d.PenX() + 1, d.PenY(), d.PenX() + 1, d.OY);
  if (d.OnAxis()) d.Line(d.PenX(), d.OY, d.OX + d.W, d.OY);
}

void Shape16(ShapeDrawing& d) {
  const double top = d.OY - 70 * kHeightUnit;
  const double drop = d.OX + 0.6 * d.W;
  d.Line(d.OX + 1, top, drop, top);
  d.LineTo(drop, d.OY);
  d.Line(drop + 1, top, drop + 1, d.OY);
  if (d.OnAxis()) {
    d.SetPenX(drop + 1);
    d.Line(d.PenX(), d.OY, d.OX + d.W, d.OY);
  }
}

void Shape17(ShapeDrawing& d) {
  d.SetPen(d.OX + 1, d.OY - 30 * kHeightUnit);
  d.SetSteps(0.25 * d.W / 68, kHeightUnit);
  Waves(d, 2, kRise, kFall);
}

void Shape18(ShapeDrawing& d) {
  d.SetPen(d.OX + 1, d.OY - 20 * kHeightUnit);
  d.SetSteps(0.167 * d.W / 68, kHeightUnit);
  Waves(d, 3, kFall, kRise);
}

void Shape19(ShapeDrawing& d) {
  d.Line(d.OX + 1, d.OY - 0.7 * d.H + 5, d.OX + 0.65 * d.W, d.OY);
  if (d.OnAxis()) {
    d.SetPenX(d.OX + 0.65 * d.W);
    d.Line(d.PenX(), d.OY, d.OX + d.W, d.OY);
  }
}

void Shape20(ShapeDrawing& d) { SmoothV(d, 30 * kHeightUnit); }

// The car sits still for six height units; the level line runs on under the rise's start.
constexpr double kStandstill = 6 * kHeightUnit;
constexpr double kLevelLine = 30;

using ShapeRoutine = void (*)(ShapeDrawing&);

// Position n - 1 holds shape n, so the order here must stay that of the descriptions.
constexpr std::array<ShapeRoutine, kCurveShapes> kShapes{
    Shape1,  Shape2,  Shape3,  Shape4,  Shape5,  Shape6,  Shape7,  Shape8,  Shape9,  Shape10,
    Shape11, Shape12, Shape13, Shape14, Shape15, Shape16, Shape17, Shape18, Shape19, Shape20,
};

}  // namespace

void DrawCurveShape(ExerciseState& s, DrawingSurface& surface, int n) {
  if (n < 1 || n > kCurveShapes) return;
  ShapeDrawing d(s, surface);
  kShapes[static_cast<std::size_t>(n - 1)](d);
}

void DrawCarSpeed(ExerciseState& s, DrawingSurface& surface) {
  ShapeDrawing d(s, surface);
  // Two passes, at OY and OY + 1. PenY is the loop's counter, so the body may change PenX and the
  // steps but not PenY.
  for (d.SetPenY(d.OY); d.PenY() <= d.OY + 1; d.SetPenY(d.PenY() + 1)) {
    d.SetPenX(d.OX);
    d.SetSteps(0.5 * d.W / 68, kHeightUnit);
    d.Fall();
    d.AdvanceTemplate();
    d.Line(d.PenX(), d.PenY(), d.PenX() + kLevelLine, d.PenY());
    // PenX moves on 21 while the line is 30 long, so the rise's nearly flat start overlaps the
    // line's last 9 units.
    d.SetPenX(d.PenX() + kStandstill);
    d.Rise();
  }
}

}  // namespace curvata
