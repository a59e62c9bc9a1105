/*
 * Checks stroke by stroke how the exercise's graph is painted: axes, thick curves, answer labels,
 * the erasing of wrong curves and the lettered vertical caption. Each test builds a Canvas for one
 * layout, fills in the exercise state, calls one drawing function and compares what the recording
 * surface, the view and the state then hold with values worked out by hand. Stroke order counts as
 * much as position, since a later stroke paints over an earlier one. Coordinates are drawing units
 * with y growing downwards, and the small layout's frame is the large one's moved.
 */
#include "exercise/graph/graph_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/curves/curve_shapes.h"
#include "support/context_bench.h"
#include "support/layout_name.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"

namespace curvata {
namespace {

using testing::Name;
using testing::RecordedStroke;
using testing::RecordingSurface;

// The recording surface gets this as its background, so a stroke expected in this colour is an
// erasure.
constexpr Color kBack = 0xABCDEF;

// Sets up the frame before a test touches the state, because the drawing functions measure from
// the origin kept there. A fresh Canvas for each case keeps strokes, labels and pen from carrying
// over.
struct Canvas : testing::ContextBench<> {
  explicit Canvas(Layout layout)
      : ContextBench({layout, DrawingUnitTwipsX(layout, kLargeScreen), DrawingUnitTwipsY(layout, kLargeScreen)}, RecordingSurface(kBack)) {
    SetUpFrame(state, layout);
  }
  // A problem's slots: shapes, numbers shown, label anchors and drawing order.
  void Slots(List16<3> shapes, List16<3> numbers, List16<3> labelX, List16<3> labelY, List16<3> order = {0, 1, 2, 3}) {
    // Entry 0 of each list is a filler: the tests put 0 there and use slots 1 to 3.
    state.CurveShape = shapes;
    state.GraphNumber = numbers;
    state.LabelX = labelX;
    state.LabelY = labelY;
    state.DrawOrder = order;
  }
  // The index is the number shown to the student, not the slot: with GraphNumber {0, 2, 3, 1},
  // slot 1's label is Label(2).
  const ControlState& Label(int number) const { return view(Control::lblGRAnsClick, number); }
};

struct Expected {
  Stroke kind;
  PointF from;
  PointF to;
  Color color;
};

void ExpectStrokes(const std::vector<RecordedStroke>& got, const std::vector<Expected>& want) {
  // A failed ASSERT leaves only this helper, so the caller runs on, but the loop below cannot read
  // past the end of `got`.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE("stroke " + std::to_string(i));
    EXPECT_EQ(got[i].kind, want[i].kind);
    EXPECT_EQ(got[i].from, want[i].from);
    EXPECT_EQ(got[i].to, want[i].to);
    EXPECT_EQ(got[i].color, want[i].color);
  }
}

PointF P(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

TEST(GraphCanvas, AxesAreTwoPairsOfLinesClosingTheCorner) {
  struct Case {
    Layout layout;
    std::vector<Expected> strokes;
  };
  const std::vector<Case> cases{
      {Layout::Large,
       {{Stroke::Line, P(96, 36), P(96, 386), kBlack},
        {Stroke::Continued, P(96, 386), P(664, 386), kBlack},
        {Stroke::Line, P(95, 36), P(95, 387), kBlack},
        {Stroke::Continued, P(95, 387), P(664, 387), kBlack}}},
      {Layout::Small,
       {{Stroke::Line, P(136, 4), P(136, 354), kBlack},
        {Stroke::Continued, P(136, 354), P(704, 354), kBlack},
        {Stroke::Line, P(135, 4), P(135, 355), kBlack},
        {Stroke::Continued, P(135, 355), P(704, 355), kBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.layout));
    Canvas canvas(c.layout);
    // Moves the pen away from the axes, then drops the mark this made, so that the first axis line
    // has to bring its own starting point.
    canvas.surface.Point({1, 1}, kRed);
    canvas.surface.strokes.clear();
    DrawAxes(canvas.state, canvas.surface);
    ExpectStrokes(canvas.surface.strokes, c.strokes);
    EXPECT_EQ(canvas.surface.Pen(), c.strokes.back().to);
  }
}

TEST(GraphCanvas, ThickCurveIsTheShapeAgainOneUnitLowerAndTheOriginComesBack) {
  Canvas canvas(Layout::Large);
  canvas.state.DrawColor = kGreen;
  canvas.state.DrawOnAxis = 1;
  DrawThick(canvas.state, canvas.surface, 16);
  // One pass of shape 16 in the large frame: the level part lies at 386 - 0.7 * 350 = 141 and the
  // drop at 96 + 0.6 * 568 = 436.8. The last stretch lies on the axis itself, at y 386.
  const Expected passes[] = {
      {Stroke::Line, {97, 141}, {436.8f, 141}, kGreen},
      {Stroke::Continued, {436.8f, 141}, {436.8f, 386}, kGreen},
      {Stroke::Line, {437.8f, 141}, {437.8f, 386}, kGreen},
      {Stroke::Line, {437.8f, 386}, {664, 386}, kGreen},
  };
  std::vector<Expected> want;
  for (int lower = 0; lower <= 1; ++lower) {
    for (Expected e : passes) {
      e.from.y += static_cast<float>(lower);
      e.to.y += static_cast<float>(lower);
      want.push_back(e);
    }
  }
  ExpectStrokes(canvas.surface.strokes, want);
  // The second pass lies one unit lower, yet the origin must read 386 again, or whatever is drawn
  // next would start from 387.
  EXPECT_EQ(canvas.state.OriginY, 386);
}

TEST(GraphCanvas, ProblemCurvesAreDrawnInOrderInTheirNumbersColoursWithLabelsAtRoundedAnchors) {
  struct Case {
    Layout layout;
    int shiftX;
    int shiftY;
  };
  // The small frame's origin is (136, 354) against (96, 386). Both shifts are even, so anchors
  // that end in a half round the same way in both layouts.
  for (const Case& c : {Case{Layout::Large, 0, 0}, Case{Layout::Small, 40, -32}}) {
    SCOPED_TRACE(Name(c.layout));
    Canvas canvas(c.layout);
    canvas.state.DrawOnAxis = 1;
    // Shapes 12, 2 and 1 make 1, 14 and 25 strokes; slot k shows number GraphNumber(k).
    canvas.Slots({0, 12, 2, 1}, {0, 2, 3, 1}, {0, 5, 25, 70}, {0, 57, 19, 70}, {0, 3, 1, 2});
    DrawProblemCurves(canvas.ctx);

    struct Run {
      std::size_t strokes;
      Color color;
    };
    // Neighbouring strokes of one colour are counted as one run, which tells the curves apart
    // because the three numbers have three colours. Each curve is drawn twice for thickness, so
    // 25, 1 and 14 strokes become 50, 2 and 28.
    std::vector<Run> runs;
    for (const RecordedStroke& st : canvas.surface.strokes) {
      if (runs.empty() || runs.back().color != st.color) runs.push_back({0, st.color});
      ++runs.back().strokes;
    }
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].strokes, 50u);  // slot 3, shape 1, shown as 1
    EXPECT_EQ(runs[0].color, kRed);
    EXPECT_EQ(runs[1].strokes, 2u);  // slot 1, shape 12, shown as 2
    EXPECT_EQ(runs[1].color, kGreen);
    EXPECT_EQ(runs[2].strokes, 28u);  // slot 2, shape 2, shown as 3
    EXPECT_EQ(runs[2].color, kBlue);

    struct Label {
      int number;
      int left;  // in large-layout units
      int top;
    };
    // 386 - 3.5 * 57 = 186.5 rounds down to 186, 386 - 3.5 * 19 = 319.5 up to 320.
    for (const Label& l : {Label{2, 124, 186}, Label{3, 238, 320}, Label{1, 494, 141}}) {
      SCOPED_TRACE("label " + std::to_string(l.number));
      EXPECT_TRUE(canvas.Label(l.number).visible);
      EXPECT_DOUBLE_EQ(canvas.Label(l.number).left, (l.left + c.shiftX) * DrawingUnitTwipsX(c.layout, kLargeScreen));
      EXPECT_DOUBLE_EQ(canvas.Label(l.number).top, (l.top + c.shiftY) * 15.0);
    }
    // The fields keep the last label placed: slot 2's.
    EXPECT_EQ(canvas.state.LabelLeft, 238 + c.shiftX);
    EXPECT_EQ(canvas.state.LabelTop, 320 + c.shiftY);
    EXPECT_FALSE(canvas.view(Control::lblGRAnsClick, 0).visible);
  }
}

TEST(GraphCanvas, LabelSpotIsClearedAtTheUnroundedAnchorInTheBackgroundColour) {
  Canvas canvas(Layout::Large);
  canvas.Slots({0, 1, 2, 3}, {0, 1, 2, 3}, {0, 5, 25, 70}, {0, 56, 57, 70});
  ClearLabelSpot(canvas.ctx, 2);
  // The product is taken in double from the single-precision 5.68 and narrowed once at the end; a
  // plain 5.68 could land on a neighbouring float and fail the comparison.
  const float left = static_cast<float>(96 + double{5.68f} * 25);
  ExpectStrokes(canvas.surface.strokes, {{Stroke::Box, {left, 186.5f}, {left + 15, 201.5f}, kBack}});
  EXPECT_EQ(canvas.surface.Pen(), (PointF{left + 15, 201.5f}));
}

// The strokes IsolateCorrectCurve makes for slots of one-line shapes (wrong
// curves 14 and 13, correct curve `correct`), built from the frame's origin.
std::vector<Expected> IsolationStrokes(int ox, int oy, int correct, bool axisRedraw, Color correctColor) {
  const auto shift = [&](double x, double y) {
    return PointF{static_cast<float>(ox + x), static_cast<float>(oy + y)};
  };
  // Holds only for shapes of a single line; a shape of several strokes would finish its whole
  // first pass before the lower one begins.
  const auto thick = [&](PointF a, PointF b, Color color, std::vector<Expected>& out) {
    out.push_back({Stroke::Line, a, b, color});
    out.push_back({Stroke::Line, {a.x, a.y + 1}, {b.x, b.y + 1}, color});
  };
  // A label anchor in percent, unrounded: ScaleX is the single 5.68, ScaleY 3.5.
  const auto spot = [&](int px, int py, std::vector<Expected>& out) {
    const PointF at{static_cast<float>(ox + double{5.68f} * px), static_cast<float>(oy - 3.5 * py)};
    out.push_back({Stroke::Box, at, {at.x + 15, at.y + 15}, kBack});
  };
  const auto horizontal = [&](std::vector<Expected>& out) {
    out.push_back({Stroke::Line, shift(0, 0), shift(568, 0), kBlack});
    out.push_back({Stroke::Line, shift(0, 1), shift(568, 1), kBlack});
  };
  std::vector<Expected> out;
  // Slots 2 and 3 hold the wrong curves and go first, each followed by its label spot and, with
  // AxisRedraw set, by the horizontal axis that the erasing may have cut.
  thick(shift(1, -210), shift(568, -210), kBack, out);  // shape 14
  spot(5, 20, out);
  if (axisRedraw) horizontal(out);
  // The factor is not quite 0.9: it gives 70.999965 in the large frame, which a float still tells
  // from 71.
  thick(shift(1, -0.9000001 * 350), shift(568, -35), kBack, out);  // shape 13
  spot(20, 40, out);
  if (axisRedraw) horizontal(out);
  out.push_back({Stroke::Line, shift(0, -350), shift(0, 0), kBlack});
  out.push_back({Stroke::Line, shift(-1, -350), shift(-1, 1), kBlack});
  // Shape 5 runs along the axis from end to end, so its own strokes stand in for the horizontal
  // axis.
  if (correct != 5) horizontal(out);
  if (correct == 5) {
    thick(shift(0, 0), shift(568, 0), correctColor, out);
  } else {
    thick(shift(1, -1), shift(568, -280), correctColor, out);  // shape 12
  }
  spot(90, 6, out);
  return out;
}

TEST(GraphCanvas, IsolatingTheCorrectCurveErasesTheWrongOnesAndRedrawsAxesAndAnswer) {
  struct Case {
    int correct;
    Int16 axisRedraw;
  };
  for (Layout layout : {Layout::Large, Layout::Small}) {
    for (const Case& c : {Case{12, 1}, Case{12, 0}, Case{5, 0}, Case{5, 1}}) {
      SCOPED_TRACE(std::string(Name(layout)) + " correct shape " + std::to_string(c.correct) +
                   " AxisRedraw " + std::to_string(c.axisRedraw));
      Canvas canvas(layout);
      canvas.Slots({0, static_cast<Int16>(c.correct), 14, 13}, {0, 3, 1, 2}, {0, 90, 5, 20}, {0, 6, 20, 40});
      canvas.state.AxisRedraw = c.axisRedraw;
      canvas.state.DrawOnAxis = 1;
      // All labels are shown beforehand, so finding them hidden afterwards proves that the call
      // hid them.
      for (int n = 1; n <= 3; ++n) canvas.view.Show(Control::lblGRAnsClick, n);
      IsolateCorrectCurve(canvas.ctx);
      ExpectStrokes(canvas.surface.strokes, IsolationStrokes(canvas.state.OriginX, canvas.state.OriginY, c.correct,
                                                             c.axisRedraw != 0, kBlue));
      for (int n = 1; n <= 3; ++n) EXPECT_FALSE(canvas.Label(n).visible) << n;
      EXPECT_EQ(canvas.state.DrawOnAxis, 1);
      EXPECT_EQ(canvas.state.DrawColor, kBlue);
    }
  }
}

TEST(GraphCanvas, ErasedWrongCurveKeepsItsAxisStretch) {
  Canvas canvas(Layout::Large);
  canvas.Slots({0, 12, 19, 14}, {0, 1, 2, 3}, {0, 5, 5, 5}, {0, 5, 5, 5});
  canvas.state.AxisRedraw = 0;
  IsolateCorrectCurve(canvas.ctx);
  for (const RecordedStroke& st : canvas.surface.strokes) {
    // Boxes are label spots, not curve strokes. Both ends must be at 386 or below to count, so a
    // curve that merely comes down to the axis may still be erased up to it.
    if (st.color == kBack && st.kind != Stroke::Box) {
      EXPECT_FALSE(st.from.y >= 386 && st.to.y >= 386) << "erased along the axis at x " << st.from.x;
    }
  }
}

TEST(AxisCaptions, PrintTheVerticalCaptionOneCenteredLetterALine) {
  struct Case {
    std::string caption;
    float top;  // 0.5 * (291 - letters * 20)
  };
  // Spaces take a line too, so "water level" has 11 and starts at 0.5 * (291 - 220) = 35.5. A
  // caption of 22 letters starts above the box at -74.5 rather than being cut or squeezed.
  for (const Case& c : {Case{"mass", 105.5f}, Case{"water level", 35.5f}, Case{"", 145.5f},
                        Case{"a caption far too long", -74.5f}}) {
    SCOPED_TRACE("'" + c.caption + "'");
    Canvas canvas(Layout::Small);
    // Leaves an old letter in the box, so the line count below also shows that it was cleared,
    // even for the empty caption, which prints nothing.
    canvas.vaxis.PrintLine("old");
    canvas.state.HAxisLabel = "time";
    canvas.state.VAxisLabel = c.caption;
    ShowAxisCaptions(canvas.ctx);
    EXPECT_EQ(canvas.view(Control::lblHaxis).text, "time");
    EXPECT_EQ(canvas.view(Control::picVaxis).text, c.caption);
    EXPECT_EQ(canvas.vaxis.clears, 1);
    EXPECT_EQ(canvas.state.LoopK, static_cast<Int16>(c.caption.size()));
    ASSERT_EQ(canvas.vaxis.lines.size(), c.caption.size());
    for (std::size_t i = 0; i < c.caption.size(); ++i) {
      const auto& line = canvas.vaxis.lines[i];
      EXPECT_EQ(line.text, std::string(1, c.caption[i]));
      // Letters are 10 wide and "m" 14, so every letter but "m" sits 2 in.
      EXPECT_EQ(line.at.x, c.caption[i] == 'm' ? 0.0f : 2.0f) << i;
      EXPECT_EQ(line.at.y, c.top + 20.0f * static_cast<float>(i)) << i;
    }
  }
}

}  // namespace
}  // namespace curvata
