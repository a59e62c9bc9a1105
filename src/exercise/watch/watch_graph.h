#pragma once
// The watched graph beside its scene: its axes, its curve and the cursor at the moment, in the
// same box of units as the scene.
#include "exercise/curves/curve_profile.h"
#include "exercise/watch/line_art.h"

namespace curvata {

// The graph's frame in the box: where the axes meet, and how wide and high it is.
inline constexpr PointF kGraphOrigin{24, 276};
inline constexpr float kGraphWidth = 360;
inline constexpr float kGraphHeight = 252;

// The curve of `heights` in `color` with the cursor at `place` (0 to 1), on the graph's height there.
LineArt GraphArt(const CurveProfile& heights, double height, double place, Color color);

}  // namespace curvata
