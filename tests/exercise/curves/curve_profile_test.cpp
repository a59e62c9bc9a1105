#include "exercise/curves/curve_profile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "exercise/curves/curve_shapes.h"
#include "exercise/graph/graph_canvas.h"
#include "ui/raster_surface.h"

namespace curvata {
namespace {

constexpr Color kInk = 0x0000FF;
constexpr Color kPaper = 0xFFFFFF;

struct Curve {
  std::string name;
  std::function<void(ExerciseState&, DrawingSurface&)> draw;
  std::function<CurveProfile(Layout)> profile;
};

std::vector<Curve> EveryCurve() {
  std::vector<Curve> curves;
  for (int shape = 1; shape <= kCurveShapes; ++shape) {
    curves.push_back({"shape " + std::to_string(shape),
                      [shape](ExerciseState& s, DrawingSurface& surface) { DrawCurveShape(s, surface, shape); },
                      [shape](Layout layout) { return ProfileOfShape(layout, shape); }});
  }
  curves.push_back({"the car's speed", DrawCarSpeed, ProfileOfCarSpeed});
  return curves;
}

// The rows of the curve's pixels in one column of the picture.
std::vector<int> InkedRows(const RasterSurface& picture, int x) {
  std::vector<int> rows;
  for (int y = 0; y < picture.Height(); ++y) {
    if (picture.At(x, y) == kInk) rows.push_back(y);
  }
  return rows;
}

// At every place the profile has a height, the curve is drawn at that height, within a pixel
// (its stroke is two pixels wide); where the curve is drawn, the profile has a height.
TEST(CurveProfile, FollowsTheDrawnCurveOfEveryShapeInBothLayouts) {
  for (const Layout layout : {Layout::Large, Layout::Small}) {
    for (const Curve& curve : EveryCurve()) {
      SCOPED_TRACE(curve.name + (layout == Layout::Large ? ", large" : ", small"));
      ExerciseState s;
      SetUpFrame(s, layout);
      s.DrawOnAxis = 1;
      s.DrawColor = kInk;
      RasterSurface picture(800, 450, 1, 1, kPaper);
      curve.draw(s, picture);
      const CurveProfile profile = curve.profile(layout);
      ASSERT_EQ(profile.size(), static_cast<std::size_t>(kProfileSamples));
      const double spacing = s.GraphWidth / (kProfileSamples - 1.0);
      for (int i = 0; i < kProfileSamples; ++i) {
        const int x = static_cast<int>(std::lround(s.OriginX + i * spacing));
        std::vector<int> rows = InkedRows(picture, x);
        // The ends of a curve that stops short of an edge by less than half a place's spacing.
        for (int dx = 1; rows.empty() && dx <= spacing / 2; ++dx) {
          rows = InkedRows(picture, x + (i == 0 ? dx : -dx));
        }
        if (std::isnan(profile[i])) {
          EXPECT_TRUE(InkedRows(picture, x).empty()) << "drawn at column " << x << " but not in the profile";
          continue;
        }
        ASSERT_FALSE(rows.empty()) << "place " << i << " has the height " << profile[i] << " but nothing is drawn";
        const double y = s.OriginY - profile[i] * s.GraphHeight / 100;
        double off = 1e9;
        for (const int row : rows) off = std::min(off, std::abs(row + 0.5 - y));
        EXPECT_LE(off, 1.5) << "place " << i << ": height " << profile[i] << " at y " << y << ", drawn at rows "
                            << rows.front() << " to " << rows.back();
      }
    }
  }
}

// The heights at the check points of the shapes (percent of the width and of the height).
TEST(CurveProfile, ReadsTheShapesHeightsWhereTheyAreKnown) {
  struct Known {
    int shape;
    int place;
    double height;
  };
  const Known kKnown[] = {
      {1, 0, 47.29},  {1, 50, 0.29}, {1, 100, 47.29}, {4, 70, 30},  {5, 30, 0},    {11, 80, 100},
      {12, 100, 80},  {13, 0, 90},   {13, 100, 10},   {14, 50, 60}, {16, 60, 70},  {16, 61, 0},
      {19, 65, 0},    {20, 50, 30},  {9, 50, 99.09},  {3, 30, 14.1}, {17, 50, 30}, {6, 30, 44.1},
  };
  for (const Known& k : kKnown) {
    EXPECT_NEAR(ProfileOfShape(Layout::Large, k.shape)[static_cast<std::size_t>(k.place)], k.height, 0.3)
        << "shape " << k.shape << " at " << k.place << " %";
  }
  // Shape 9 covers the left half, shape 11 reaches the top at 80 %: nothing after.
  EXPECT_TRUE(std::isnan(ProfileOfShape(Layout::Large, 9)[60]));
  EXPECT_TRUE(std::isnan(ProfileOfShape(Layout::Small, 11)[90]));
  // The car: slowing down to zero at half the width, still, then speeding up.
  const CurveProfile car = ProfileOfCarSpeed(Layout::Large);
  EXPECT_NEAR(car[0], 47, 0.3);
  EXPECT_NEAR(car[50], 0, 0.3);
  EXPECT_NEAR(car[52], 0, 0.3);
}

}  // namespace
}  // namespace curvata
