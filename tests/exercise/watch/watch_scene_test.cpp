// A graph played as its story: the scene at chosen moments of known graphs shows what the graph
// says there, measured on the parts the scene draws.
#include "exercise/watch/watch_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "exercise/curves/curve_profile.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/watch/watch_graph.h"

namespace curvata {
namespace {

struct Extent {
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  float top = std::numeric_limits<float>::max();
  float bottom = std::numeric_limits<float>::lowest();
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
};

Extent ExtentOf(const LineArt& art, Role role) {
  Extent e;
  for (const ArtPart* part : art.PartsOf(role)) {
    for (const PointF p : part->points) {
      e.left = std::min(e.left, p.x);
      e.right = std::max(e.right, p.x);
      e.top = std::min(e.top, p.y);
      e.bottom = std::max(e.bottom, p.y);
    }
  }
  return e;
}

// A graph made of straight pieces through (place in hundredths, height) corners.
CurveProfile Through(std::initializer_list<std::pair<int, double>> corners) {
  CurveProfile heights(kProfileSamples);
  auto from = corners.begin();
  for (auto to = from + 1; to != corners.end(); from = to++) {
    for (int i = from->first; i <= to->first; ++i) {
      const double t = to->first == from->first ? 0 : static_cast<double>(i - from->first) / (to->first - from->first);
      heights[static_cast<std::size_t>(i)] = from->second + t * (to->second - from->second);
    }
  }
  return heights;
}

// Story n played from `heights`, to the scale of its own graph.
WatchScene Scene(int story, const CurveProfile& heights, Color color) {
  return WatchScene(story, heights, color, ProfileOfShape(Layout::Large, story));
}

// The subject's place along the road: its leftmost point.
float Along(const WatchScene& scene, double place) { return ExtentOf(scene.At(place), Role::Subject).left; }

TEST(WatchScene, TheCandleIsAsLongAsTheGraphIsHigh) {
  constexpr int kCandle = 13;
  // The candle's own graph, and a wrong one that shows it shorter, then longer.
  for (const int shape : {13, 20}) {
    SCOPED_TRACE(shape);
    const CurveProfile heights = ProfileOfShape(Layout::Large, shape);
    const WatchScene scene = Scene(kCandle, heights, kRed);
    for (const int at : {25, 50, 75}) {
      const double length = ExtentOf(scene.At(at / 100.0), Role::Measure).Height() / kFullLength * 100;
      EXPECT_NEAR(length, heights[static_cast<std::size_t>(at)], 0.01) << at << " %";
    }
  }
}

TEST(WatchScene, TheCarStandsStillExactlyWhereTheSpeedIsZero) {
  // Slows to a stop at 30 %, stands still until 60 %, then speeds up.
  const WatchScene scene = Scene(1, Through({{0, 60}, {30, 0}, {60, 0}, {100, 80}}), kRed);
  const float stopped = Along(scene, 0.30);
  for (const double place : {0.35, 0.45, 0.55, 0.60}) EXPECT_EQ(Along(scene, place), stopped) << place;
  EXPECT_LT(Along(scene, 0.20), Along(scene, 0.29));
  EXPECT_GT(Along(scene, 0.66), stopped);
  // The needle lies at standing still while the car does, and rises with the speed.
  const Extent needle = ExtentOf(scene.At(0.45), Role::Needle);
  EXPECT_FLOAT_EQ(needle.top, needle.bottom);
  EXPECT_LT(ExtentOf(scene.At(0.9), Role::Needle).top, needle.top);
}

TEST(WatchScene, TheDistanceIsTheRunningSumOfTheSpeed) {
  // The sleeping dog's road is long enough for these graphs to stay on it.
  constexpr int kDog = 5;
  const WatchScene steady = Scene(kDog, Through({{0, 50}, {100, 50}}), kGreen);
  const WatchScene faster = Scene(kDog, Through({{0, 100}, {100, 100}}), kGreen);
  const WatchScene ramp = Scene(kDog, Through({{0, 50}, {100, 100}}), kGreen);
  const float start = Along(steady, 0);
  for (const double place : {0.1, 0.2, 0.3}) {
    SCOPED_TRACE(place);
    // Twice the speed goes twice as far; a steady speed goes as far in each equal time.
    EXPECT_NEAR(Along(faster, place) - start, 2 * (Along(steady, place) - start), 0.01);
    EXPECT_NEAR(Along(steady, 2 * place) - start, 2 * (Along(steady, place) - start), 0.01);
    // Speeding up steadily from half the top speed: 50p + 25p² hundredths of the top speed's sweep.
    const auto gone = [](double p) { return 50 * p + 25 * p * p; };
    EXPECT_NEAR((Along(ramp, 2 * place) - start) / (Along(ramp, place) - start), gone(2 * place) / gone(place), 0.002);
  }
}

// The story's own graph drives its subject the whole road once, from the left end to the right.
TEST(WatchScene, TheStorysOwnGraphDrivesTheWholeRoad) {
  for (const int story : {1, 2, 16, 19, 20}) {
    const WatchScene scene = Scene(story, ProfileOfShape(Layout::Large, story), kRed);
    EXPECT_NEAR(Along(scene, 1) - Along(scene, 0), kRoadRun, 0.01) << story;
  }
}

TEST(WatchScene, TheSquaresSideFollowsTheCursorAndItsOwnGraphMakesASquare) {
  constexpr int kSquare = 9;
  const WatchScene own = Scene(kSquare, ProfileOfShape(Layout::Large, kSquare), kRed);
  // A wrong graph: the same area however long the side.
  const WatchScene same = Scene(kSquare, ProfileOfShape(Layout::Large, 14), kGreen);
  for (const int at : {25, 50, 75}) {
    SCOPED_TRACE(at);
    const Extent side = ExtentOf(own.At(at / 100.0), Role::Quantity);
    EXPECT_NEAR(side.Width(), kSquareSide * static_cast<float>(at) / 100, 0.01);
    EXPECT_NEAR(side.Height(), side.Width(), 0.01);
    EXPECT_NEAR(ExtentOf(same.At(at / 100.0), Role::Quantity).Width(), side.Width(), 0.01);
    // Its own graph gives the area of that square, while the graph is on the paper: the filled
    // shape is the square, near enough.
    if (at > 50) continue;
    const Extent area = ExtentOf(own.At(at / 100.0), Role::Measure);
    EXPECT_NEAR(area.Height(), side.Height(), side.Height() * 0.15 + 2);
  }
  // The same area on a longer side is a flatter shape.
  EXPECT_GT(ExtentOf(same.At(0.4), Role::Measure).Height(), ExtentOf(same.At(0.8), Role::Measure).Height());
}

// Over the distance and over the hours, the cursor runs along that quantity: the distance driven
// grows with the cursor, whatever the graph says of the gas; the clock's hand turns with it.
TEST(WatchScene, TheCursorRunsAlongTheDistanceAndTheHours) {
  const CurveProfile flat = Through({{0, 30}, {100, 30}});
  const WatchScene gas = Scene(11, flat, kRed);
  const WatchScene income = Scene(12, flat, kRed);
  for (const int at : {25, 50, 75}) {
    SCOPED_TRACE(at);
    EXPECT_NEAR(ExtentOf(gas.At(at / 100.0), Role::Quantity).Width(), kRoadRun * static_cast<float>(at) / 100, 0.01);
    const LineArt clock = income.At(at / 100.0);
    const ArtPart* hand = clock.PartsOf(Role::Quantity).front();
    const double turned = std::atan2(hand->points[1].x - hand->points[0].x, hand->points[0].y - hand->points[1].y);
    // Eight hours across the graph: two thirds of the way round the clock.
    const double expected = 2 * std::numbers::pi * 8 / 12 * at / 100;
    EXPECT_NEAR(std::remainder(turned - expected, 2 * std::numbers::pi), 0, 1e-4);
  }
}

TEST(WatchScene, ALevelIsAsHighAsTheGraph) {
  // The river, the tree and the money: each kFullLength high at the graph's top.
  const CurveProfile heights = Through({{0, 10}, {50, 90}, {100, 40}});
  for (const int story : {6, 10, 12}) {
    SCOPED_TRACE(story);
    const WatchScene scene = Scene(story, heights, kBlue);
    for (const int at : {20, 50, 80}) {
      const Extent measure = ExtentOf(scene.At(at / 100.0), Role::Measure);
      EXPECT_NEAR((kGroundY - measure.top) / kFullLength * 100, heights[static_cast<std::size_t>(at)], 0.05) << at;
    }
  }
  // The seat and the yo-yo go up and down with the graph.
  for (const int story : {17, 18}) {
    const WatchScene scene = Scene(story, heights, kBlue);
    EXPECT_LT(ExtentOf(scene.At(0.5), Role::Measure).top, ExtentOf(scene.At(0.1), Role::Measure).top) << story;
    EXPECT_LT(ExtentOf(scene.At(0.5), Role::Measure).top, ExtentOf(scene.At(0.9), Role::Measure).top) << story;
  }
}

// Every story's scene, for each of its problem's curves and the introduction's speed graph, and a
// sketch with a gap, stays inside its box at every moment, and so does the graph.
TEST(WatchScene, EverySceneStaysInItsBox) {
  const auto inside = [](const LineArt& art) {
    for (const ArtPart& part : art.parts) {
      for (const PointF p : part.points) {
        if (!(p.x >= 0 && p.x <= kSceneWidth && p.y >= 0 && p.y <= kSceneHeight)) return false;
      }
    }
    return !art.parts.empty();
  };
  CurveProfile gap = Through({{0, 20}, {100, 100}});
  for (int i = 40; i < 60; ++i) gap[static_cast<std::size_t>(i)] = std::nan("");
  for (int story = 1; story <= kProblemCount; ++story) {
    ExerciseState s;
    SetUpProblem(s, story);
    std::vector<CurveProfile> graphs{ProfileOfCarSpeed(Layout::Large), gap};
    for (const int shape : s.CurveShape) {
      if (shape != 0) graphs.push_back(ProfileOfShape(Layout::Large, shape));
    }
    for (const CurveProfile& heights : graphs) {
      const WatchScene scene = Scene(story, heights, kRed);
      for (int at = 0; at <= 100; at += 5) {
        const double place = at / 100.0;
        EXPECT_TRUE(inside(scene.At(place))) << "story " << story << " at " << at;
        EXPECT_TRUE(inside(GraphArt(heights, scene.Track().At(place).height, place, kRed))) << story << " at " << at;
      }
    }
  }
}

}  // namespace
}  // namespace curvata
