#include "exercise/watch/watch_scene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "exercise/curves/curve_profile.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/watch/scene_kinds.h"

namespace curvata {
namespace {

using K = SceneKind;
using F = Figure;
using L = Landmark;

constexpr std::array<SceneRow, kProblemCount> kScenes = {{
    {K::Road, F::Car, L::StopSign},    // 1 a car stops at a stop sign
    {K::Road, F::Wagon, L::None},      // 2 a wagon coasts to a stop
    {K::Hill, F::Sledder, L::None},    // 3 climbing a hill and sledding down
    {K::Hill, F::Cyclist, L::None},    // 4 a bicycle up a hill and down
    {K::Road, F::Dog, L::None},        // 5 a dog sleeping in the sun
    {K::Tree, F::Car, L::None},        // 6 a tree grows
    {K::Castle, F::Car, L::None},      // 7 a sand castle washed away
    {K::Tub, F::Car, L::None},         // 8 a bathtub drains
    {K::Square, F::Car, L::None},      // 9 the area of a square
    {K::River, F::Car, L::None},       // 10 a river's water level
    {K::Fuel, F::Car, L::None},        // 11 gas used over the distance
    {K::Money, F::Car, L::None},       // 12 income over the hours
    {K::Candle, F::Car, L::None},      // 13 a burning candle
    {K::Circle, F::Airplane, L::None}, // 14 an airplane circling
    {K::Slope, F::Wagon, L::Tree},     // 15 a wagon rolls into a tree
    {K::Road, F::Car, L::Wall},        // 16 a car crashes into a wall
    {K::Ferris, F::Car, L::None},      // 17 a seat on a ferris wheel
    {K::YoYo, F::Car, L::None},        // 18 a yo-yo
    {K::Road, F::Marble, L::None},     // 19 a marble rolls to a stop
    {K::Road, F::Car, L::None},        // 20 a car slows down, then speeds up
}};

// A still subject's graph drives nothing: such a story's road is driven by half the top speed.
constexpr double kStill = 0.01;
constexpr double kLeastRun = 0.5;

// The area at the top of the graph, fitted to the story's own graph of a square's area: the
// least squares of height = area * side * side over the places it is drawn.
double AreaScale(const CurveProfile& own) {
  double heightBySquare = 0;
  double fourth = 0;
  for (int i = 0; i < kProfileSamples; ++i) {
    const double h = own[static_cast<std::size_t>(i)];
    if (std::isnan(h)) continue;
    const double side = static_cast<double>(i) / (kProfileSamples - 1);
    heightBySquare += h / 100 * side * side;
    fourth += side * side * side * side;
  }
  return fourth > 0 && heightBySquare > 0 ? fourth / heightBySquare : 1;
}

// The family of scenes that draws a kind: each kind named, so that a new one must be given one.
void (*FamilyOf(SceneKind kind))(LineArt&, const SceneMoment&) {
  switch (kind) {
    case K::Road:
    case K::Hill:
    case K::Slope:
    case K::Circle: return DrawMotion;
    case K::Candle:
    case K::Tree:
    case K::Castle:
    case K::Tub:
    case K::River:
    case K::Ferris:
    case K::YoYo: return DrawLevel;
    case K::Square:
    case K::Fuel:
    case K::Money: return DrawQuantity;
  }
  return DrawLevel;
}

}  // namespace

const SceneRow& SceneOf(int story) {
  return kScenes[static_cast<std::size_t>(std::clamp(story, 1, kProblemCount) - 1)];
}

WatchScene::WatchScene(int story, const CurveProfile& heights, Color color, const CurveProfile& own)
    : row_(SceneOf(story)), track_(heights), color_(color) {
  const WatchTrack ownTrack(own);
  run_ = ownTrack.TotalDistance() > kStill ? ownTrack.TotalDistance() : kLeastRun;
  area_ = AreaScale(own);
  stop_ = 0.5;
  for (int i = 1; i < kProfileSamples; ++i) {
    const WatchMoment at = ownTrack.At(static_cast<double>(i) / (kProfileSamples - 1));
    if (at.speed == 0 && at.distance > 0) {
      stop_ = at.distance / run_;
      break;
    }
  }
}

LineArt WatchScene::At(double place) const {
  constexpr double kLook = 0.01;
  const WatchMoment now = track_.At(place);
  const bool rising = track_.At(place + kLook).height >= track_.At(place - kLook).height;
  const SceneMoment moment{row_, now, run_, area_, stop_, rising, color_};
  LineArt art;
  FamilyOf(row_.kind)(art, moment);
  return art;
}

}  // namespace curvata
