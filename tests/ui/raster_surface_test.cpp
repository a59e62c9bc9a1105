// The toolkit-free raster surface: which device pixels each stroke covers, worked
// out by hand from the pen's geometry. A pixel is inside when its center lies in
// (left, right] x (top, bottom] of the stroked shape; the pen is 2 x ratio wide.
#include "ui/raster_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace curvata {
namespace {

constexpr Color kBack = kWhite;

using Pixels = std::set<std::pair<int, int>>;  // (x, y)

// Every pixel that is not the back colour.
Pixels Inked(const RasterSurface& s) {
  Pixels inked;
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      if (s.At(x, y) != kBack) inked.insert({x, y});
    }
  }
  return inked;
}

// Columns x1..x2 of rows y1..y2.
Pixels Block(int x1, int x2, int y1, int y2) {
  Pixels p;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) p.insert({x, y});
  }
  return p;
}

std::string Describe(const Pixels& p) {
  std::string s;
  for (auto [x, y] : p) s += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
  return s;
}

#define EXPECT_INKED(surface, want) \
  do {                               \
    const Pixels got = Inked(surface); \
    EXPECT_EQ(got, want) << "got " << Describe(got); \
  } while (0)

TEST(RasterSurface, StartsFilledWithTheBackColourAsOpaqueRgba) {
  RasterSurface s(7, 5, 1, 1, 0x332211);
  EXPECT_EQ(s.Width(), 7);
  EXPECT_EQ(s.Height(), 5);
  for (int i = 0; i < 7 * 5; ++i) {
    ASSERT_EQ(s.Pixels()[i * 4 + 0], 0x11);
    ASSERT_EQ(s.Pixels()[i * 4 + 1], 0x22);
    ASSERT_EQ(s.Pixels()[i * 4 + 2], 0x33);
    ASSERT_EQ(s.Pixels()[i * 4 + 3], 255);
  }
}

// What a copy of the image must take: everything at first, then the bounds of the pixels each
// stroke wrote, nothing when nothing was drawn, and after a clear the bounds of all that was
// drawn since the one before.
TEST(RasterSurface, ReportsThePixelsWrittenSinceItWasLastAsked) {
  RasterSurface s(40, 30, 1, 1, kBack, 2);
  const auto expectRect = [&](PixelRect want) {
    const PixelRect got = s.TakeChanged();
    EXPECT_EQ(std::make_tuple(got.left, got.top, got.right, got.bottom), std::make_tuple(want.left, want.top, want.right, want.bottom));
  };
  // The bounds of the pixels that are not the background.
  const auto inkedBounds = [&] {
    PixelRect bounds{1000, 1000, 0, 0};
    for (const auto& [x, y] : Inked(s)) {
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1), std::max(bounds.bottom, y + 1)};
    }
    return bounds;
  };
  expectRect({0, 0, 80, 60});
  EXPECT_TRUE(s.TakeChanged().Empty());
  s.Line({5, 10}, {15, 10}, kRed);  // 2 device pixels a unit, a pen 4 wide, square caps
  const PixelRect line = inkedBounds();
  ASSERT_FALSE(line.Empty());
  expectRect(line);
  s.Point({30, 25}, kBlue);
  s.Line({2, 2}, {3, 3}, kGreen);
  const PixelRect both = s.TakeChanged();
  EXPECT_LE(both.left, 2 * 2);
  EXPECT_LE(both.top, 2 * 2);
  EXPECT_GE(both.right, 2 * 30 + 1);
  EXPECT_GE(both.bottom, 2 * 25 + 1);
  const PixelRect all = inkedBounds();
  s.Clear();
  expectRect(all);
  EXPECT_TRUE(Inked(s).empty()) << "every pixel a stroke wrote is the background again";
  s.Clear();
  EXPECT_TRUE(s.TakeChanged().Empty()) << "a clear of a blank image changes nothing";
  // A stroke cut off at the image's right and bottom edges.
  s.Line({35, 25}, {45, 35}, kRed);
  s.TakeChanged();
  s.Clear();
  const PixelRect corner = s.TakeChanged();
  EXPECT_EQ(std::make_tuple(corner.right, corner.bottom), std::make_tuple(80, 60));
  EXPECT_TRUE(Inked(s).empty());
}

TEST(RasterSurface, DevicePixelsAreTheLogicalSizeTimesTheRatioRounded) {
  RasterSurface s(765, 575, 1, 1, kBack, 1.5);
  EXPECT_EQ(s.Width(), 1148);  // 1147.5 rounds up, as QSize does
  EXPECT_EQ(s.Height(), 863);  // 862.5
}

TEST(RasterSurface, AHorizontalLineCoversTwoRowsAndItsSquareCaps) {
  RasterSurface s(40, 30, 1, 1, kBack);
  // From x = 10 to 20 on y = 10, the pen 2 wide: [9, 21] x [9, 11].
  s.Line({10, 10}, {20, 10}, kRed);
  EXPECT_INKED(s, Block(9, 20, 9, 10));
  EXPECT_EQ(s.At(9, 9), kRed);
  // Red first in memory, then green, blue and an opaque alpha.
  const std::uint8_t* p = s.Pixels() + (9 * 40 + 9) * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 0);
  EXPECT_EQ(p[3], 255);
}

// One stroke each, on a 40 x 30 surface; the shape's extent in the comment.
TEST(RasterSurface, StrokesCoverTheBlocksTheirShapesHold) {
  struct Case {
    const char* what;
    double pxPerUnitX;
    double pxPerUnitY;
    Stroke kind;
    PointF from;
    PointF to;  // for a box the size, as the surface takes it
    Pixels want;
  };
  const Case cases[] = {
      // [4, 6] x [4, 16]
      {"a vertical line covers two columns", 1, 1, Stroke::Line, {5, 5}, {5, 15}, Block(4, 5, 4, 15)},
      // [9.5, 21.5] x [9.5, 11.5]: centers at 9.5 are out, at 21.5 and 11.5 in
      {"centers on the right or bottom edge are in, on the left or top edge out", 1, 1, Stroke::Line,
       {10.5f, 10.5f}, {20.5f, 10.5f}, Block(10, 21, 10, 11)},
      // pixels (10, 10) to (20, 10)
      {"units are scaled to pixels", 2, 0.5, Stroke::Line, {5, 20}, {10, 20}, Block(9, 20, 9, 10)},
      // [16, 28] x [2, 4]
      {"a flat box is a line without caps", 1, 1, Stroke::Box, {16, 3}, {12, 0}, Block(16, 27, 2, 3)},
  };
  for (const Case& c : cases) {
    RasterSurface s(40, 30, c.pxPerUnitX, c.pxPerUnitY, kBack);
    if (c.kind == Stroke::Box) {
      s.Box(c.from, c.to, kBlack);
    } else {
      s.Line(c.from, c.to, kBlack);
    }
    const Pixels got = Inked(s);
    EXPECT_EQ(got, c.want) << c.what << ": got " << Describe(got);
  }
}

TEST(RasterSurface, ABoxIsFourBandsWithBevelledOuterCorners) {
  RasterSurface s(40, 30, 1, 1, kBack);
  // Edges on x, y = 10 and 25: bands [9, 11] and [24, 26] each way. The bevel
  // across each outer corner passes through that corner pixel's center: the
  // two on the left edge of the shape leave their pixel out.
  s.Box({10, 10}, {15, 15}, kGreen);
  Pixels want = Block(9, 25, 9, 25);
  for (const auto& p : Block(11, 23, 11, 23)) want.erase(p);
  want.erase({9, 9});
  want.erase({9, 25});
  EXPECT_INKED(s, want);
}

TEST(RasterSurface, ABoxGivenFromAnyCornerIsTheSame) {
  RasterSurface forward(40, 30, 1, 1, kBack);
  RasterSurface backward(40, 30, 1, 1, kBack);
  forward.Box({10, 10}, {15, 15}, kGreen);
  backward.Box({25, 25}, {-15, -15}, kGreen);
  EXPECT_EQ(Inked(forward), Inked(backward));
  EXPECT_EQ(backward.Pen(), (PointF{10, 10}));
}

TEST(RasterSurface, APointIsASquareAsWideAsThePen) {
  RasterSurface s(40, 30, 1, 1, kBack);
  // [9, 11 + 1/63] x [9, 11]
  s.Point({10, 10}, kBlack);
  EXPECT_INKED(s, Block(9, 10, 9, 10));
  EXPECT_EQ(s.Pen(), (PointF{10, 10}));
}

TEST(RasterSurface, RatioTwoDoublesTheImageAndThePen) {
  RasterSurface s(40, 30, 1, 1, kBack, 2.0);
  ASSERT_EQ(s.Width(), 80);
  ASSERT_EQ(s.Height(), 60);
  s.Line({10, 10}, {20, 10}, kBlack);  // device (20, 20) to (40, 20), 4 wide: [18, 42] x [18, 22]
  EXPECT_INKED(s, Block(18, 41, 18, 21));

  RasterSurface point(40, 30, 1, 1, kBack, 2.0);
  point.Point({10, 10}, kBlack);  // [18, 22 + 2/63] x [18, 22]
  EXPECT_INKED(point, Block(18, 21, 18, 21));
}

// Pixels whose centers lie well inside the capped rectangle of a slanted line are
// covered and those well outside are not; the corners are snapped to 1/64 pixel.
TEST(RasterSurface, ASlantedLineCoversItsRectangle) {
  struct Case {
    PointF from, to;
    double ratio;
  };
  for (const Case& c : {Case{{5, 7}, {31, 22}, 1}, Case{{33, 3}, {4, 26}, 1}, Case{{12.3f, 2.7f}, {14.1f, 27.2f}, 1},
                        Case{{3, 20}, {36, 18.5f}, 2}, Case{{20.25f, 4.5f}, {8.75f, 25.5f}, 1.5}}) {
    SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y) + " ratio " + std::to_string(c.ratio));
    RasterSurface s(40, 30, 1, 1, kBack, c.ratio);
    s.Line(c.from, c.to, kBlack);
    const double ax = c.from.x * c.ratio, ay = c.from.y * c.ratio;
    const double bx = c.to.x * c.ratio, by = c.to.y * c.ratio;
    const double len = std::hypot(bx - ax, by - ay);
    const double ux = (bx - ax) / len, uy = (by - ay) / len;
    const double half = c.ratio;  // half the pen
    int inside = 0;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) {
        const double px = x + 0.5 - ax, py = y + 0.5 - ay;
        const double along = px * ux + py * uy;     // from -half to len + half
        const double across = -px * uy + py * ux;   // from -half to half
        const double margin = std::min({along + half, len + half - along, half - std::abs(across)});
        if (margin > 0.05) {
          ++inside;
          ASSERT_EQ(s.At(x, y), kBlack) << x << "," << y;
        } else if (margin < -0.05) {
          ASSERT_EQ(s.At(x, y), kBack) << x << "," << y;
        }
      }
    }
    EXPECT_GT(inside, 20);
  }
}

TEST(RasterSurface, StrokesStayUntilClearedAndClearingResetsThePen) {
  RasterSurface s(40, 30, 1, 1, kBack);
  s.Line({10, 10}, {20, 10}, kRed);
  s.LineTo({20, 20}, kBlue);  // from the pen: [19, 21] x [9, 21]
  Pixels want = Block(9, 20, 9, 10);
  for (const auto& p : Block(19, 20, 9, 20)) want.insert(p);
  EXPECT_INKED(s, want);
  EXPECT_EQ(s.At(10, 10), kRed);
  EXPECT_EQ(s.At(20, 15), kBlue);
  EXPECT_EQ(s.At(19, 10), kBlue) << "the later stroke paints over the earlier one";

  s.Clear();
  EXPECT_TRUE(Inked(s).empty());
  EXPECT_EQ(s.Pen(), (PointF{0, 0}));
  s.Line({1, 1}, {2, 1}, kBlack);
  EXPECT_INKED(s, Block(0, 2, 0, 1));
}

TEST(RasterSurface, StrokesAreClippedAtTheImageEdge) {
  RasterSurface s(40, 30, 1, 1, kBack);
  s.Line({-10, 5}, {50, 5}, kBlack);
  EXPECT_INKED(s, Block(0, 39, 4, 5));

  RasterSurface corner(40, 30, 1, 1, kBack);
  corner.Point({0, 0}, kBlack);  // [-1, 1] x [-1, 1]: only the pixel inside
  corner.Point({40, 30}, kBlack);
  EXPECT_INKED(corner, (Pixels{{0, 0}, {39, 29}}));

  RasterSurface box(40, 30, 1, 1, kBack);
  box.Box({30, 20}, {20, 20}, kBlack);  // only its top and left bands show
  Pixels want = Block(29, 39, 19, 20);
  for (const auto& p : Block(29, 30, 19, 29)) want.insert(p);
  want.erase({29, 19});
  EXPECT_INKED(box, want);
}

TEST(RasterSurface, StrokesOutsideTheImageOrFarAwayDrawNothingAndWriteNothingOutside) {
  for (double ratio : {1.0, 2.0, 1.5}) {
    RasterSurface s(40, 30, 1, 1, kBack, ratio);
    s.Line({-20, -20}, {-5, 10}, kBlack);
    s.Line({50, 0}, {60, 30}, kBlack);
    s.Line({0, -3}, {40, -3}, kBlack);
    s.Box({-1e30f, -1e30f}, {2e30f, 2e30f}, kBlack);  // its edges far outside
    s.Point({-3, 15}, kBlack);
    s.Point({1e30f, 1e30f}, kBlack);
    s.Line({1e30f, -1e30f}, {-1e30f, 1e30f}, kBlack);  // too far for doubles to clip: nothing
    EXPECT_TRUE(Inked(s).empty());
    s.Line({1e6f, 1e6f}, {-1e6f, -1e6f}, kBlack);  // crosses the image
    const Pixels inked = Inked(s);
    for (auto [x, y] : inked) EXPECT_LE(std::abs(x - y), 3) << x << "," << y;
    EXPECT_GE(inked.size(), static_cast<std::size_t>(30 * ratio * 2 * ratio));
  }
}

}  // namespace
}  // namespace curvata

namespace curvata {
namespace {

// A filled shape covers the pixels whose centers lie inside it, at every ratio, and a triangle
// covers the half of its box below its slanted edge, the edge's pixels included; the pen stays where it was.
TEST(RasterSurface, APolygonFillsThePixelsWhoseCentersLieInside) {
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    RasterSurface s(40, 40, 1, 1, kBack, ratio);
    s.Line({1, 1}, {2, 1}, kBlack);
    const PointF square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    s.Polygon(square, kRed);
    const int r = static_cast<int>(ratio);
    Pixels red;
    for (int y = 0; y < s.Height(); ++y) {
      for (int x = 0; x < s.Width(); ++x) {
        if (s.At(x, y) == kRed) red.insert({x, y});
      }
    }
    EXPECT_EQ(red, Block(10 * r, 20 * r - 1, 10 * r, 20 * r - 1));
    EXPECT_EQ(s.Pen(), (PointF{2, 1}));
  }
  RasterSurface s(20, 20, 1, 1, kBack);
  const PointF triangle[] = {{0, 0}, {10, 10}, {0, 10}};
  s.Polygon(triangle, kBlue);
  // The slanted edge x = y is the shape's right edge: a center on it belongs, as for a box.
  Pixels below;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x <= y; ++x) below.insert({x, y});
  }
  EXPECT_EQ(Inked(s), below);
}

}  // namespace
}  // namespace curvata
