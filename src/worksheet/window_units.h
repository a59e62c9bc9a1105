#pragma once
// The sheet copies the exercise window's large layout, which places controls in
// twips and draws in pixels of 15 twips.
#include "exercise/view/controls.h"
#include "worksheet/page_geometry.h"

namespace curvata {

inline constexpr double kTwipsPerUnit = 15;

inline const ControlSpec& RowOf(Control control, int index = 0) {
  return ControlTable()[static_cast<std::size_t>(FlatIndex(control, index))];
}

// A control's box in the large layout, in drawing units.
inline RectPt UnitsOf(Control control, int index = 0) {
  const TwipsRect& r = RowOf(control, index).large;
  return {r.left / kTwipsPerUnit, r.top / kTwipsPerUnit, r.width / kTwipsPerUnit, r.height / kTwipsPerUnit};
}

}  // namespace curvata
