// The scenes of a height, a length, a depth or a level: the measured part is as high as the
// graph, a hundredth of kFullLength for each hundredth of the graph's height.
#include <algorithm>
#include <cmath>
#include <vector>

#include "exercise/watch/scene_kinds.h"

namespace curvata {
namespace {

float Up(double height) { return static_cast<float>(kFullLength * std::clamp(height, 0.0, 100.0) / 100); }

void Candle(LineArt& art, const SceneMoment& m) {
  Ground(art);
  art.Box(Role::Scenery, kBlack, {160, kGroundY - 6}, {80, 6}, true);
  const float top = kGroundY - 6 - Up(m.now.height);
  art.Box(Role::Measure, m.color, {182, top}, {36, kGroundY - 6 - top}, true);
  // The flame burns where the candle ends.
  art.Fill(Role::Scenery, kRed, {{200, top - 28}, {209, top - 10}, {200, top - 2}, {191, top - 10}});
}

void Tree(LineArt& art, const SceneMoment& m) {
  Ground(art);
  const float height = Up(m.now.height);
  const float crown = height * 0.35f;
  art.Box(Role::Measure, kBlack, {196, kGroundY - height + crown}, {8, height - crown}, true);
  art.Circle(Role::Measure, m.color, {200, kGroundY - height + crown / 2}, crown / 2, true);
}

void Castle(LineArt& art, const SceneMoment& m) {
  Ground(art);
  const float height = Up(m.now.height);
  const float body = height * 0.7f;
  art.Box(Role::Measure, m.color, {140, kGroundY - body}, {120, body}, true);
  for (const float x : {140.f, 230.f}) art.Box(Role::Measure, m.color, {x, kGroundY - height}, {30, height - body}, true);
  // The waves that wash it away.
  art.Line(Role::Scenery, kBlue, {{280, kGroundY - 8}, {300, kGroundY - 16}, {320, kGroundY - 8}, {340, kGroundY - 16}, {360, kGroundY - 8}, {380, kGroundY - 16}});
}

void Tub(LineArt& art, const SceneMoment& m) {
  constexpr float kDeep = kFullLength * 0.75f;
  art.Line(Role::Scenery, kBlack, {{70, kGroundY - kDeep - 10}, {80, kGroundY}, {320, kGroundY}, {330, kGroundY - kDeep - 10}});
  const float top = kGroundY - static_cast<float>(kDeep * std::clamp(m.now.height, 0.0, 100.0) / 100);
  if (top < kGroundY) art.Box(Role::Measure, m.color, {82, top}, {236, kGroundY - top}, true);
  // The drain under the tub.
  art.Line(Role::Scenery, kBlack, {{200, kGroundY}, {200, kGroundY + 20}});
}

void River(LineArt& art, const SceneMoment& m) {
  art.Line(Role::Scenery, kBlack, {{20, 40}, {60, kGroundY}, {340, kGroundY}, {380, 40}});
  const float top = kGroundY - Up(m.now.height);
  if (top < kGroundY) art.Fill(Role::Measure, m.color, {{60 - (kGroundY - top) * 40 / 210, top}, {340 + (kGroundY - top) * 40 / 210, top}, {340, kGroundY}, {60, kGroundY}});
  // The post the level is read on, with a mark every tenth.
  art.Line(Role::Scenery, kBlack, {{200, kGroundY}, {200, kGroundY - kFullLength - 10}});
  for (int tenth = 1; tenth <= 10; ++tenth) {
    const float y = kGroundY - kFullLength * static_cast<float>(tenth) / 10;
    art.Line(Role::Scenery, kBlack, {{194, y}, {206, y}});
  }
}

void Ferris(LineArt& art, const SceneMoment& m) {
  constexpr float kRadius = kFullLength / 2;
  constexpr PointF kHub{200, kGroundY - 10 - kRadius};
  art.Circle(Role::Scenery, kBlack, kHub, kRadius, false);
  art.Line(Role::Scenery, kBlack, {{kHub.x - 40, kGroundY}, kHub, {kHub.x + 40, kGroundY}});
  // The seat is at the graph's height; going up on the right, down on the left, as the wheel turns.
  const float y = kGroundY - 10 - Up(m.now.height);
  const float across = std::sqrt(std::max(0.f, kRadius * kRadius - (y - kHub.y) * (y - kHub.y)));
  const float x = kHub.x + (m.rising ? across : -across);
  art.Line(Role::Scenery, kBlack, {kHub, {x, y}});
  art.Box(Role::Measure, m.color, {x - 10, y}, {20, 14}, true);
}

void YoYo(LineArt& art, const SceneMoment& m) {
  constexpr PointF kHand{200, kGroundY - 10 - kFullLength - 20};
  Ground(art);
  art.Box(Role::Scenery, kBlack, {kHand.x - 14, kHand.y - 12}, {28, 12}, false);
  const float y = kGroundY - 10 - Up(m.now.height);
  art.Line(Role::Scenery, kBlack, {kHand, {kHand.x, y}});
  art.Circle(Role::Measure, m.color, {kHand.x, y}, 10, true);
}

}  // namespace

void DrawLevel(LineArt& art, const SceneMoment& m) {
  switch (m.row.kind) {
    case SceneKind::Candle: Candle(art, m); break;
    case SceneKind::Tree: Tree(art, m); break;
    case SceneKind::Castle: Castle(art, m); break;
    case SceneKind::Tub: Tub(art, m); break;
    case SceneKind::River: River(art, m); break;
    case SceneKind::Ferris: Ferris(art, m); break;
    case SceneKind::YoYo: YoYo(art, m); break;
    default: break;
  }
}

}  // namespace curvata
