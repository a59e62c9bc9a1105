// The scenes of speed: how far the subject has gone is the running sum of the graph, so it
// stands still exactly where the graph is on the time axis, and the speedometer reads the graph.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "exercise/watch/scene_kinds.h"

namespace curvata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr PointF kDialCenter{340, 70};
constexpr float kDialRadius = 42;
constexpr PointF kCircleCenter{170, 150};
constexpr float kCircleRadius = 95;

// How far along its way the subject is, 0 to 1: a road without a goal goes on from its left end,
// and a hill, a slope or a wall stops it at its end.
double Along(const SceneMoment& m) {
  const double along = m.now.distance / m.run;
  const bool ends = m.row.kind == SceneKind::Hill || m.row.kind == SceneKind::Slope || m.row.landmark == Landmark::Wall;
  if (ends || along <= 1) return std::min(along, 1.0);
  return along - std::floor(along);
}

void Speedometer(LineArt& art, double speed) {
  std::vector<PointF> face;
  for (int i = 0; i <= 24; ++i) face.push_back(OnCircle(kDialCenter, kDialRadius, kPi + kPi * i / 24));
  face.push_back(face.front());
  art.Line(Role::Dial, kBlack, std::move(face));
  for (int tick = 0; tick <= 4; ++tick) {
    const double a = kPi + kPi * tick / 4;
    art.Line(Role::Dial, kBlack, {OnCircle(kDialCenter, kDialRadius - 7, a), OnCircle(kDialCenter, kDialRadius, a)});
  }
  // From the left for standing still to the right for the graph's top.
  const double a = kPi + kPi * std::clamp(speed, 0.0, 100.0) / 100;
  art.Line(Role::Needle, kRed, {kDialCenter, OnCircle(kDialCenter, kDialRadius - 4, a)});
}

// A way as a line of corners, and the point and slope a fraction along it.
struct Way {
  std::vector<PointF> corners;

  std::pair<PointF, double> At(double along) const {
    double total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += std::hypot(corners[i].x - corners[i - 1].x, corners[i].y - corners[i - 1].y);
    double left = along * total;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const PointF a = corners[i - 1];
      const PointF b = corners[i];
      const double length = std::hypot(b.x - a.x, b.y - a.y);
      if (left <= length || i + 1 == corners.size()) {
        const double t = length > 0 ? std::min(left / length, 1.0) : 0;
        return {{static_cast<float>(a.x + t * (b.x - a.x)), static_cast<float>(a.y + t * (b.y - a.y))},
                std::atan2(b.y - a.y, b.x - a.x)};
      }
      left -= length;
    }
    return {corners.front(), 0};
  }
};

Way WayOf(SceneKind kind) {
  switch (kind) {
    case SceneKind::Hill: return {{{50, kGroundY}, {80, kGroundY}, {180, 110}, {280, kGroundY}, {380, kGroundY}}};
    case SceneKind::Slope: return {{{20, 110}, {300, kGroundY}, {330, kGroundY}}};
    default: return {{{kRoadLeft - 20, kGroundY}, {kRoadLeft + kRoadRun + 20, kGroundY}}};
  }
}

void Landmarks(LineArt& art, Landmark landmark, double stop) {
  switch (landmark) {
    case Landmark::StopSign: {
      // Just past where the story's car stands still.
      const PointF kSign{static_cast<float>(kRoadLeft + kRoadRun * stop + 45), 170};
      art.Line(Role::Scenery, kBlack, {{kSign.x, kGroundY}, {kSign.x, kSign.y + 12}});
      std::vector<PointF> octagon;
      for (int i = 0; i < 8; ++i) octagon.push_back(OnCircle(kSign, 12, kPi / 8 + kPi / 4 * i));
      art.Fill(Role::Scenery, kRed, std::move(octagon));
      break;
    }
    case Landmark::Wall:
      art.Box(Role::Scenery, kBlack, {kRoadLeft + kRoadRun + 24, kGroundY - 70}, {16, 70}, true);
      break;
    case Landmark::Tree:
      art.Box(Role::Scenery, kBlack, {348, kGroundY - 50}, {8, 50}, true);
      art.Circle(Role::Scenery, kDarkGreen, {352, kGroundY - 66}, 22, true);
      break;
    case Landmark::None: break;
  }
}

}  // namespace

void DrawMotion(LineArt& art, const SceneMoment& m) {
  Speedometer(art, m.now.speed);
  const double along = Along(m);
  // How far a wheel rolled, in scene units: the way's length gone.
  const double rolled = m.now.distance / m.run * kRoadRun;
  if (m.row.kind == SceneKind::Circle) {
    art.Circle(Role::Scenery, kBlack, kCircleCenter, kCircleRadius, false);
    const double a = -kPi / 2 + 2 * kPi * (m.now.distance / m.run);
    DrawFigure(art, m.row.figure, OnCircle(kCircleCenter, kCircleRadius, a), a + kPi / 2, rolled, m.color);
    return;
  }
  const Way way = WayOf(m.row.kind);
  art.Line(Role::Scenery, kBlack, way.corners);
  Landmarks(art, m.row.landmark, m.stop);
  if (m.row.kind == SceneKind::Road) {
    const float x = static_cast<float>(kRoadLeft + kRoadRun * along);
    DrawFigure(art, m.row.figure, {x, kGroundY}, 0, rolled, m.color);
    return;
  }
  // On a hill or a slope the same distance is the same length along the way.
  const auto [at, slope] = way.At(0.04 + 0.92 * along);
  DrawFigure(art, m.row.figure, at, slope, rolled, m.color);
}

}  // namespace curvata
