// The canvas on the real image surface: what ends up in the pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

#include "exercise/curves/curve_shapes.h"
#include "exercise/graph/graph_canvas.h"
#include "exercise/problems/problem_bank.h"
#include "support/canvas_image.h"
#include "support/context_bench.h"
#include "support/layout_name.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

using testing::Name;

constexpr Color kBack = kWhite;

double PxPerUnitX(Layout layout) { return CanvasUnitTwipsX(layout) / kCanvasTwipsPerPixel; }

struct Canvas : testing::ContextBench<std::unique_ptr<ImageSurface>> {
  explicit Canvas(Layout l) : ContextBench(MakeCanvasView(l), MakeCanvasImage(l, kBack)), layout(l) {
    SetUpFrame(state, layout);
    state.DrawOnAxis = 1;
  }
  // Slots 1 to 3 show graphs 1 to 3, drawn in that order, labels anchored at the
  // top right corner where they cover nothing.
  void Problem(Int16 correct, Int16 second, Int16 third, Int16 axisRedraw) {
    state.CurveShape = {0, correct, second, third};
    state.GraphNumber = {0, 1, 2, 3};
    state.DrawOrder = {0, 1, 2, 3};
    state.LabelX = {0, 100, 100, 100};
    state.LabelY = {0, 100, 100, 100};
    state.AxisRedraw = axisRedraw;
    DrawAxes(state, *surface);
    DrawProblemCurves(ctx);
  }
  Color At(int x, int y) const { return FromQColor(surface->Image().pixelColor(x, y)); }
  // Whether a pixel next to a point in drawing units has colour c.
  bool NearUnits(double x, double y, Color c) const {
    const int px = static_cast<int>(x * PxPerUnitX(layout));
    const int py = static_cast<int>(y);
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if (At(px + dx, py + dy) == c) return true;
      }
    }
    return false;
  }

  Layout layout;
};

struct Span {
  int from;
  int to;  // inclusive
};

TEST(CanvasPixels, ThickAxesAreSolidBlackBands) {
  struct Case {
    Layout layout;
    Span axisColumns;  // the vertical axis, 3 pixels wide
    Span axisRows;     // the horizontal axis, 3 pixels high
    int top;
    int right;
  };
  for (const Case& c : {Case{Layout::Large, {94, 96}, {385, 387}, 36, 664},
                        Case{Layout::Small, {133, 135}, {353, 355}, 4, 699}}) {
    SCOPED_TRACE(Name(c.layout));
    Canvas canvas(c.layout);
    DrawAxes(canvas.state, *canvas.surface);
    for (int y = c.top; y <= c.axisRows.to; ++y) {
      for (int x = c.axisColumns.from; x <= c.axisColumns.to; ++x) ASSERT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
      EXPECT_EQ(canvas.At(c.axisColumns.from - 1, y), kBack) << y;
      EXPECT_EQ(canvas.At(c.axisColumns.to + 1, std::min(y, c.axisRows.from - 1)), kBack) << y;
    }
    for (int x = c.axisColumns.from; x <= c.right; ++x) {
      for (int y = c.axisRows.from; y <= c.axisRows.to; ++y) ASSERT_EQ(canvas.At(x, y), kBlack) << x << "," << y;
      EXPECT_EQ(canvas.At(x, c.axisRows.to + 1), kBack) << x;
    }
    EXPECT_EQ(canvas.At(c.right + 2, c.axisRows.from), kBack);
  }
}

TEST(CanvasPixels, ThickCurvesPassThroughTheirCheckPointsInTheirColour) {
  struct Case {
    int shape;
    Color color;
    double across;  // percent of the width right of the origin
    double up;      // percent of the height above it
  };
  for (Layout layout : {Layout::Large, Layout::Small}) {
    for (const Case& c : {Case{20, kBlue, 50, 30}, Case{14, kGreen, 50, 60}, Case{4, kRed, 70, 30},
                          Case{16, kBlue, 30, 70}, Case{17, kGreen, 24.44, 77}, Case{9, kRed, 25, 24.77}}) {
      SCOPED_TRACE(std::string(Name(layout)) + " shape " + std::to_string(c.shape));
      Canvas canvas(layout);
      canvas.state.DrawColor = c.color;
      DrawThick(canvas.state, *canvas.surface, c.shape);
      const double x = canvas.state.OriginX + 5.68 * c.across;
      const double y = canvas.state.OriginY - 3.5 * c.up;
      EXPECT_TRUE(canvas.NearUnits(x, y, c.color));
      EXPECT_FALSE(canvas.NearUnits(x, y - 12, c.color));
    }
  }
}

TEST(CanvasPixels, ErasingAWrongCurveLeavesOnlyItsStretchOnTheAxis) {
  for (Layout layout : {Layout::Large, Layout::Small}) {
    SCOPED_TRACE(Name(layout));
    Canvas canvas(layout);
    canvas.state.DrawColor = kGreen;
    DrawThick(canvas.state, *canvas.surface, 16);
    canvas.state.DrawOnAxis = 0;
    canvas.state.DrawColor = kBack;
    DrawThick(canvas.state, *canvas.surface, 16);

    const QImage& image = canvas.surface->Image();
    const int oy = canvas.state.OriginY;
    const double drop = (canvas.state.OriginX + 0.6 * 568) * PxPerUnitX(layout);
    int left = image.width();
    int right = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const Color c = canvas.At(x, y);
        if (c == kBack) continue;
        ASSERT_EQ(c, kGreen) << x << "," << y;
        ASSERT_TRUE(y >= oy - 1 && y <= oy + 1) << "left over off the axis at " << x << "," << y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // The erased drop takes the first two pixels of the stretch with it.
    EXPECT_NEAR(left, drop + 2, 1.5);
    EXPECT_NEAR(right, (canvas.state.OriginX + 568) * PxPerUnitX(layout), 1);
  }
}

// After a right answer the graph looks as if only the axes and the correct curve
// had ever been drawn, for every problem of the bank.
TEST(CanvasPixels, EveryAnsweredProblemShowsOnlyItsCorrectCurve) {
  for (Layout layout : {Layout::Large, Layout::Small}) {
    for (int problem = 1; problem <= kProblemCount; ++problem) {
      SCOPED_TRACE(std::string(Name(layout)) + " problem " + std::to_string(problem));
      Canvas isolated(layout);
      isolated.state.GraphNumber = {0, 1, 2, 3};
      isolated.state.DrawOrder = {0, 1, 2, 3};
      isolated.state.AxisRedraw = 1;
      SetUpProblem(isolated.state, problem);
      DrawAxes(isolated.state, *isolated.surface);
      DrawProblemCurves(isolated.ctx);
      IsolateCorrectCurve(isolated.ctx);

      Canvas alone(layout);
      DrawAxes(alone.state, *alone.surface);
      alone.state.DrawColor = isolated.state.DrawColor;
      DrawThick(alone.state, *alone.surface, problem);

      const QImage& got = isolated.surface->Image();
      const QImage& want = alone.surface->Image();
      int differing = 0;
      for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
          if (got.pixel(x, y) != want.pixel(x, y) && differing++ < 5) {
            ADD_FAILURE() << "pixel " << x << "," << y << " is " << FromQColor(got.pixelColor(x, y)) << " not "
                          << FromQColor(want.pixelColor(x, y));
          }
        }
      }
      EXPECT_EQ(differing, 0);
    }
  }
}

// Every coloured pixel of one layout has a pixel of the same colour next to its
// place in the other, 40 units right and 32 up, the small unit 0.993 pixel across.
// (Where two curves cross, the rounding may hand a pixel to the other colour.)
TEST(CanvasPixels, SmallLayoutIsTheLargeOneShifted) {
  Canvas large(Layout::Large);
  Canvas small(Layout::Small);
  for (Canvas* canvas : {&large, &small}) canvas->Problem(18, 15, 14, 1);
  const double scale = PxPerUnitX(Layout::Small);
  struct Direction {
    const Canvas& from;
    const Canvas& to;
    double (*column)(double x, double scale);
    int rowShift;
  };
  const Direction directions[] = {
      {large, small, [](double x, double s) { return (x + 40) * s; }, -32},
      {small, large, [](double x, double s) { return x / s - 40; }, 32},
  };
  for (const Direction& d : directions) {
    const QImage& from = d.from.surface->Image();
    int coloured = 0;
    for (int y = 0; y < from.height(); ++y) {
      for (int x = 0; x < from.width(); ++x) {
        const Color c = d.from.At(x, y);
        if (c == kBack) continue;
        ++coloured;
        const int center = static_cast<int>(d.column(x, scale));
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy) {
          for (int dx = -1; dx <= 1 && !found; ++dx) found = d.to.At(center + dx, y + d.rowShift + dy) == c;
        }
        ASSERT_TRUE(found) << Name(d.from.layout) << " pixel " << x << "," << y << " colour " << c;
      }
    }
    EXPECT_GT(coloured, 3000);
  }
}

}  // namespace
}  // namespace curvata
