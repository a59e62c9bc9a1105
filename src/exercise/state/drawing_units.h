#pragma once
// Drawing arithmetic: sums and products in double precision, every stored value
// and every coordinate handed to a surface in single precision.
#include "ui/drawing_surface.h"

namespace curvata {

inline float Single(double value) { return static_cast<float>(value); }
inline PointF At(double x, double y) { return {Single(x), Single(y)}; }

}  // namespace curvata
