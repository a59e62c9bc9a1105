// The scenes of an amount over another quantity than time: the cursor runs along that quantity
// (the square's side, the distance driven, the hours on the clock) and the graph gives the amount.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "exercise/watch/scene_kinds.h"

namespace curvata {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr PointF kCorner{60, kGroundY};  // the square's lower left corner
// The hours the clock shows at the right edge.
constexpr double kHours = 8;

// The square of the cursor's side in outline, and filled, the shape of that side whose area the
// graph gives: the square itself where the graph is right, too tall or too flat where it is not.
void Square(LineArt& art, const SceneMoment& m) {
  const float side = static_cast<float>(kSquareSide * m.now.place);
  const double area = std::clamp(m.now.height, 0.0, 100.0) / 100 * m.area * kSquareSide * kSquareSide;
  float tall = side < 1 ? 0 : static_cast<float>(std::min(area / side, static_cast<double>(kGroundY - 10)));
  // Above the graph's top the area is more than the graph can show: the square's own is the most
  // that can be said of it.
  if (m.now.aboveTop) tall = std::max(tall, side);
  if (tall > 0) art.Box(Role::Measure, m.color, {kCorner.x, kCorner.y - tall}, {side, tall}, true);
  art.Box(Role::Quantity, kBlack, {kCorner.x, kCorner.y - side}, {side, side}, false);
}

// A can that the gas used goes into, and the car at the distance driven.
void Fuel(LineArt& art, const SceneMoment& m) {
  art.Line(Role::Scenery, kBlack, {{kRoadLeft - 20, kGroundY}, {kRoadLeft + kRoadRun + 20, kGroundY}});
  DrawFigure(art, Figure::Car, {static_cast<float>(kRoadLeft + kRoadRun * m.now.place), kGroundY}, 0,
             kRoadRun * m.now.place, m.color);
  art.Line(Role::Quantity, kBlack, {{kRoadLeft, kGroundY + 14}, {static_cast<float>(kRoadLeft + kRoadRun * m.now.place), kGroundY + 14}});
  constexpr PointF kCan{300, 40};
  constexpr float kCanHeight = 120;
  const float fill = static_cast<float>(kCanHeight * std::clamp(m.now.height, 0.0, 100.0) / 100);
  if (fill > 0) art.Box(Role::Measure, m.color, {kCan.x, kCan.y + kCanHeight - fill}, {70, fill}, true);
  art.Line(Role::Scenery, kBlack, {{kCan.x, kCan.y}, {kCan.x, kCan.y + kCanHeight}, {kCan.x + 70, kCan.y + kCanHeight}, {kCan.x + 70, kCan.y}});
}

// A clock whose hand counts the hours worked, and the money earned as a pile of notes.
void Money(LineArt& art, const SceneMoment& m) {
  constexpr PointF kClock{110, 120};
  constexpr float kRadius = 70;
  art.Circle(Role::Scenery, kBlack, kClock, kRadius, false);
  // Angles from twelve o'clock.
  const auto hand = [](double hours) { return 2 * kPi * hours / 12 - kPi / 2; };
  for (int hour = 0; hour < 12; ++hour) {
    art.Line(Role::Scenery, kBlack, {OnCircle(kClock, kRadius - 8, hand(hour)), OnCircle(kClock, kRadius, hand(hour))});
  }
  art.Line(Role::Quantity, kBlack, {kClock, OnCircle(kClock, kRadius - 14, hand(kHours * m.now.place))});
  Ground(art);
  const float pile = static_cast<float>(kFullLength * std::clamp(m.now.height, 0.0, 100.0) / 100);
  if (pile > 0) art.Box(Role::Measure, m.color, {250, kGroundY - pile}, {90, pile}, true);
  // A note's edge every tenth of the top.
  for (float y = kGroundY - kFullLength / 10; y > kGroundY - pile; y -= kFullLength / 10) art.Line(Role::Scenery, kWhite, {{252, y}, {338, y}});
}

}  // namespace

void DrawQuantity(LineArt& art, const SceneMoment& m) {
  switch (m.row.kind) {
    case SceneKind::Square: Square(art, m); break;
    case SceneKind::Fuel: Fuel(art, m); break;
    case SceneKind::Money: Money(art, m); break;
    default: break;
  }
}

}  // namespace curvata
