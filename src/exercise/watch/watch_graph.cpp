/*
 * Builds the graph as line art by mapping each place and height into the frame, then adding the
 * curve, the cursor and the axes in that order, so the axes are painted on top.
 */
#include "exercise/watch/watch_graph.h"

#include <algorithm>
#include <cmath>

namespace curvata {
namespace {

// Height is held to 0 to 100, place is not. Place 0.5 at height 50 gives (204, 150).
PointF OnGraph(double place, double height) {
  return {static_cast<float>(kGraphOrigin.x + kGraphWidth * place),
          static_cast<float>(kGraphOrigin.y - kGraphHeight * std::clamp(height, 0.0, 100.0) / 100)};
}

}  // namespace

LineArt GraphArt(const CurveProfile& heights, double height, double place, Color color) {
  LineArt art;
  // Each drawn stretch of the curve is one line; a gap leaves it apart.
  std::vector<PointF> stretch;
  const auto finish = [&] {
    if (!stretch.empty()) art.Line(Role::Curve, color, std::move(stretch));
    // The moved-from vector is given a known empty state before the next stretch uses it.
    stretch = {};
  };
  for (std::size_t i = 0; i < heights.size(); ++i) {
    if (std::isnan(heights[i])) {
      finish();
      continue;
    }
    stretch.push_back(OnGraph(static_cast<double>(i) / static_cast<double>(heights.size() - 1), heights[i]));
  }
  // No gap need follow the last stretch, so it is added here.
  finish();
  const PointF foot = OnGraph(place, 0);
  art.Line(Role::Cursor, kBlack, {foot, {foot.x, kGraphOrigin.y - kGraphHeight}});
  art.Circle(Role::Cursor, kBlack, OnGraph(place, height), 5, true);
  art.Line(Role::Scenery, kBlack, {{kGraphOrigin.x, kGraphOrigin.y - kGraphHeight}, kGraphOrigin, {kGraphOrigin.x + kGraphWidth, kGraphOrigin.y}});
  return art;
}

}  // namespace curvata
