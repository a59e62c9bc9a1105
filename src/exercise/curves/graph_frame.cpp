/*
 * Sets the frame's fields for a layout: size, scale and colours do not depend on it, and Small
 * only moves the origin 40 right and 32 up.
 */
#include "exercise/curves/graph_frame.h"

namespace curvata {

void SetUpFrame(ExerciseState& s, Layout layout) {
  s.GraphWidth = 568;
  s.GraphHeight = 350;
  s.OriginX = 96;
  s.OriginY = 386;
  if (layout == Layout::Small) {
    s.OriginY = 354;
    s.OriginX = 136;
  }
  s.ScaleX = static_cast<float>(0.01 * s.GraphWidth);
  s.ScaleY = static_cast<float>(0.01 * s.GraphHeight);
  s.AxisColor = 0;
  s.CurveColor[1] = kRed;
  s.CurveColor[2] = kGreen;
  s.CurveColor[3] = kBlue;
}

}  // namespace curvata
