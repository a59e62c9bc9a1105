/*
 * Draws the twenty curve shapes, and the two templates RiseCurve and FallCurve, on a recording
 * surface and compares the recorded strokes with tables of vertices. A test takes a state from
 * Frame, whose origin and size the shapes read, and usually draws through Draw, which hands back
 * the strokes; tests that need the final pen position keep a surface of their own. The main table
 * holds selected points in percent of the graph, so it is paired with stroke counts and with
 * narrower tests of single shapes. The template tests work in whole units from a fixed base point
 * instead, where exact comparison is possible.
 */
#include "exercise/curves/curve_shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "exercise/curves/curve_templates.h"
#include "exercise/graph/graph_canvas.h"
#include "support/shape_trace.h"

namespace curvata {
namespace {

using testing::Percent;
using testing::Piece;
using testing::RecordingSurface;

constexpr Color kInk = 0x123456;

// DrawOnAxis defaults to 1, so the stroke counts in CheckTable include the stretches that lie on
// the horizontal axis.
ExerciseState Frame(Layout layout = Layout::Large, int drawOnAxis = 1) {
  ExerciseState s;
  SetUpFrame(s, layout);
  s.DrawColor = kInk;
  s.DrawOnAxis = static_cast<Int16>(drawOnAxis);
  return s;
}

// The state is taken by reference because a shape moves its pen fields: a caller can read PenX
// afterwards, or draw again with what the first pass left behind. The surface is new on each call,
// so no strokes carry over.
std::vector<testing::RecordedStroke> Draw(ExerciseState& s, int shape) {
  RecordingSurface surface;
  DrawCurveShape(s, surface, shape);
  return surface.strokes;
}

struct ShapeCheck {
  int shape;
  // Compared with the number of recorded strokes, which catches added or dropped vertices that
  // PassesThrough would let by.
  std::size_t calls;
  std::vector<Piece> pieces;  // points each piece passes through, in order
};

// Drawing calls and the points each shape passes through, with W = 568 and H = 350.
const std::vector<ShapeCheck>& CheckTable() {
  // One unit is 1/568 of the width, 0.18 %, and 1/350 of the height, 0.29 %. So a start at 0.18
  // lies one unit right of the origin, and 47.29 is one unit above 47 %. Values above 100 across
  // are meant: 100.18 is 569 units, one past the right edge.
  static const std::vector<ShapeCheck> table{
      {1, 25, {{{0, 47.29}, {1.47, 47.29}, {50, 0.29}, {98.53, 47.29}, {100, 47.29}}}},
      {2, 14, {{{0, 0.29}, {29.12, 47.29}, {30, 47.29}}, {{30, 47.43}, {30.53, 47.14}, {100, 0}}}},
      {3, 51, {{{0, 0}, {9.71, 14.1}, {50.29, 14.1}, {60, 0}, {79.41, 47}, {80.59, 47}, {100, 0}}}},
      {4, 13, {{{0.18, 30}, {70, 30}, {99.12, 77}, {100, 77}}}},
      {5, 1, {{{0, 0}, {100, 0}}}},
      {6, 39, {{{0.18, 30}, {21.53, 44.1}, {33.18, 44.1}, {54.53, 58.2}, {66.18, 58.2}, {87.53, 72.3}, {99.18, 72.3}}}},
      {7,
       43,
       {{{0.18, 55}, {11.18, 55}},
        {{11.18, 54.71}, {11.82, 54.71}, {33.18, 40.61}, {44.18, 40.61}},
        {{44.18, 40.33}, {44.82, 40.33}, {66.18, 26.23}, {77.18, 26.23}},
        {{77.18, 25.94}, {77.82, 25.94}, {99.18, 11.84}}}},
      {8, 114, {{{0.18, 64}, {0.88, 62.31}, {99.47, 0}}}},
      {9, 100, {{{0.18, 0.29}, {0.35, 0}, {25, 24.77}, {50, 99.09}}}},
      {10,
       36,
       {{{0.51, 51}, {4.04, 46}, {18.19, 70}, {29.31, 59}, {35.37, 72}, {52.55, 53}, {68.72, 48}, {73.77, 52},
         {93.98, 27}, {96, 29}, {100.05, 22}}}},
      {11, 1, {{{0.18, 0.29}, {80, 100}}}},
      {12, 1, {{{0.18, 0.29}, {100, 80}}}},
      {13, 1, {{{0.18, 90}, {100, 10}}}},
      {14, 1, {{{0.18, 60}, {100, 60}}}},
      {15,
       103,
       {{{0.18, 0.29}, {0.35, 0}, {25, 24.77}, {50, 99.09}, {50, 0}},
        {{50.18, 99.09}, {50.18, 0}},
        {{50, 0}, {100, 0}}}},
      {16, 4, {{{0.18, 70}, {60, 70}, {60, 0}}, {{60.18, 70}, {60.18, 0}, {100, 0}}}},
      {17, 50, {{{0.18, 30}, {24.44, 77}, {25.91, 77}, {50.18, 30}, {74.44, 77}, {75.91, 77}, {100.18, 30}}}},
      {18,
       75,
       {{{0.18, 67}, {0.67, 67}, {16.88, 20}, {33.08, 67}, {34.07, 67}, {50.28, 20}, {66.48, 67}, {67.47, 67},
         {83.68, 20}, {99.88, 67}, {100.38, 67}}}},
      {19, 2, {{{0.18, 68.57}, {65, 0}, {100, 0}}}},
      {20, 25, {{{0, 77}, {1.47, 77}, {50, 30}, {98.53, 77}, {100, 77}}}},
  };
  return table;
}

// Whether `want` appears in `got` in order, other vertices allowed in between.
bool PassesThrough(const Piece& got, const Piece& want) {
  // Taking the earliest match for each wanted point is enough for an ordered search, since it
  // leaves the longest remainder for the points that follow.
  auto at = got.begin();
  for (const Percent& p : want) {
    at = std::find_if(at, got.end(), [&](Percent g) { return testing::SameToHundredths(g, p); });
    if (at == got.end()) return false;
    // Steps past the matched vertex, so that one drawn vertex cannot stand for two wanted points.
    ++at;
  }
  return true;
}

std::string Describe(const Piece& piece) {
  std::string out;
  for (const Percent& p : piece) out += "(" + std::to_string(p.across) + ", " + std::to_string(p.up) + ") ";
  return out;
}

TEST(CurveShapes, MatchTheirCheckValues) {
  for (const ShapeCheck& check : CheckTable()) {
    SCOPED_TRACE("shape " + std::to_string(check.shape));
    ExerciseState s = Frame();
    const auto strokes = Draw(s, check.shape);
    EXPECT_EQ(strokes.size(), check.calls);
    const auto pieces = testing::Pieces(s, strokes);
    // Stops here on a mismatch, because the loop below indexes both lists with the same number.
    ASSERT_EQ(pieces.size(), check.pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_TRUE(PassesThrough(pieces[i], check.pieces[i]))
          << "piece " << i << " drawn: " << Describe(pieces[i]) << "\nwanted: " << Describe(check.pieces[i]);
    }
  }
}

TEST(CurveShapes, StartAfreshDrawInTheirColourAndLeaveTheFrameAlone) {
  for (int shape = 1; shape <= kCurveShapes; ++shape) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    ExerciseState s = Frame(Layout::Small);
    const ExerciseState before = s;
    RecordingSurface surface;
    surface.LineTo({3, 4}, 0);  // a stray pen position nobody may continue from
    // Clears the record of the stray line, so that the first stroke examined below is the shape's
    // own.
    surface.strokes.clear();
    DrawCurveShape(s, surface, shape);
    ASSERT_FALSE(surface.strokes.empty());
    EXPECT_NE(surface.strokes.front().kind, Stroke::Continued);
    for (const auto& st : surface.strokes) EXPECT_EQ(st.color, kInk);
    EXPECT_EQ(surface.Pen(), surface.strokes.back().to);
    // Only the frame and the colour must survive. The pen fields are left out because shapes use
    // them as working storage; shape 9, for one, ends with PenX at 289.
    EXPECT_EQ(s.OriginX, before.OriginX);
    EXPECT_EQ(s.OriginY, before.OriginY);
    EXPECT_EQ(s.GraphWidth, before.GraphWidth);
    EXPECT_EQ(s.GraphHeight, before.GraphHeight);
    EXPECT_EQ(s.DrawColor, before.DrawColor);
  }
}

// Without DrawOnAxis, shapes 5, 15, 16 and 19 lose exactly their last stroke,
// the stretch on the horizontal axis; every other shape is unchanged.
TEST(CurveShapes, LeaveOutTheirAxisStretchOnlyWhileDrawOnAxisIsZero) {
  for (int shape = 1; shape <= kCurveShapes; ++shape) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    // Each drawing gets its own state, so pen fields changed by the first cannot influence the
    // second.
    ExerciseState with = Frame(Layout::Large, 1);
    ExerciseState without = Frame(Layout::Large, 0);
    auto full = Draw(with, shape);
    const auto partial = Draw(without, shape);
    if (shape == 5 || shape == 15 || shape == 16 || shape == 19) {
      // Read before the pop below removes it. The stroke must lie on the axis at both ends and
      // finish exactly at the right edge.
      const auto axis = full.back();
      EXPECT_EQ(axis.kind, Stroke::Line);
      EXPECT_EQ(axis.from.y, with.OriginY);
      EXPECT_EQ(axis.to.x, with.OriginX + with.GraphWidth);
      EXPECT_EQ(axis.to.y, with.OriginY);
      // What remains must equal the drawing without the axis stretch. Shape 16 goes from 4 strokes
      // to 3; shape 5 is nothing but its axis stretch, so both lists end up empty.
      full.pop_back();
    }
    ASSERT_EQ(partial.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) {
      EXPECT_EQ(partial[i].kind, full[i].kind);
      EXPECT_EQ(partial[i].from, full[i].from);
      EXPECT_EQ(partial[i].to, full[i].to);
    }
  }
}

TEST(CurveShapes, SomeEndJustBeyondTheRightEdge) {
  struct Case {
    int shape;
    double endAcross;  // units right of OriginX
    double endUp;      // units above OriginY
  };
  // The right edge is at 568 units. Shape 18 ends at 1 + 569.136 = 570.136, the 100.38 % of its
  // table row, and shapes 10 and 17 also pass the edge, while shape 8 stops 3 units short of it.
  for (const Case& c : {Case{10, 568.26, 77}, Case{17, 569, 105}, Case{18, 1 + 6 * 0.167 * 568, 234.5}, Case{8, 565, 0.0061}}) {
    SCOPED_TRACE("shape " + std::to_string(c.shape));
    ExerciseState s = Frame();
    RecordingSurface surface;
    DrawCurveShape(s, surface, c.shape);
    EXPECT_NEAR(surface.Pen().x - s.OriginX, c.endAcross, 0.001);
    EXPECT_NEAR(s.OriginY - surface.Pen().y, c.endUp, 0.001);
  }
}

TEST(CurveShapes, NineRunsItsSecondLoopOnFromWhereTheFirstStopped) {
  ExerciseState s = Frame();
  const auto strokes = Draw(s, 9);
  ASSERT_EQ(strokes.front().kind, Stroke::Point);
  std::vector<float> across;
  for (const auto& st : strokes) {
    if (st.kind == Stroke::Continued) across.push_back(st.to.x - static_cast<float>(s.OriginX));
  }
  // The opening point plus these 99 continued strokes make the 100 calls in CheckTable. The first
  // loop advances by 2, from 2 to 2 + 70 * 2 = 142; the second by 5, from 149 to 149 + 27 * 5 =
  // 284, half the width.
  ASSERT_EQ(across.size(), 71u + 28u);
  EXPECT_EQ(across[0], 2);
  EXPECT_EQ(across[70], 142);
  EXPECT_EQ(across[71], 149);  // 144, where the first loop left PenX, plus 5
  EXPECT_EQ(across.back(), 284);
  // PenX has already been advanced once more after the last stroke: 284 + 5.
  EXPECT_EQ(s.PenX, 289);
}

TEST(CurveShapes, SecondThickPassIsOneUnitLowerBecauseShapesReadTheFrameAfresh) {
  for (int shape = 1; shape <= kCurveShapes; ++shape) {
    SCOPED_TRACE("shape " + std::to_string(shape));
    ExerciseState s = Frame();
    const auto upper = Draw(s, shape);
    // Y grows downwards, so this lowers the frame by one unit. The same state is drawn again on
    // purpose: pen fields left by the first pass must not shift the second.
    ++s.OriginY;
    const auto lower = Draw(s, shape);
    ASSERT_EQ(lower.size(), upper.size());
    for (std::size_t i = 0; i < upper.size(); ++i) {
      EXPECT_EQ(lower[i].from.x, upper[i].from.x);
      EXPECT_FLOAT_EQ(lower[i].from.y, upper[i].from.y + 1);
      EXPECT_FLOAT_EQ(lower[i].to.y, upper[i].to.y + 1);
    }
  }
}

TEST(CurveShapes, ThirteenStartsAHairAboveNinetyPercent) {
  ExerciseState s = Frame();
  const auto strokes = Draw(s, 13);
  ASSERT_EQ(strokes.size(), 1u);
  // 386 is the large frame's OriginY and 350 its height. Exactly 90 % would be 315 units up, at y
  // = 71; the factor used gives 315.000035, a difference that a float near 71 can still hold.
  // CheckTable works in hundredths of a percent and cannot show it.
  EXPECT_EQ(strokes[0].from.y, static_cast<float>(386 - 0.9000001 * 350));
  EXPECT_LT(strokes[0].from.y, 386 - 315);
}

TEST(CurveShapes, NumbersOutsideTheLibraryDrawNothing) {
  // The numbers just outside either end of the range, a negative one and the largest 16-bit value.
  for (int shape : {0, -1, 21, 32767}) {
    ExerciseState s = Frame();
    EXPECT_TRUE(Draw(s, shape).empty()) << shape;
  }
}

// Base (100, 200), 2 across and 3 up per unit.
ExerciseState TemplateBase() {
  // A template vertex (across, up) lands at (100 + 2 * across, 200 - 3 * up), so (68, 47) becomes
  // (236, 59).
  ExerciseState s;
  s.PenX = 100;
  s.PenY = 200;
  s.StepX = 2;
  s.StepY = 3;
  s.DrawColor = kInk;
  return s;
}

TEST(CurveTemplates, DrawTheirVerticesFromTheBasePointAndKeepThePenFields) {
  struct Case {
    void (*draw)(const ExerciseState&, DrawingSurface&);
    // How many strokes at the start are lines with their own starting point; the rest must
    // continue from the pen.
    std::size_t separateLines;
    PointF first;
    PointF last;
  };
  for (const Case& c : {Case{RiseCurve, 1, {100, 200}, {236, 59}}, Case{FallCurve, 2, {100, 59}, {236, 200}}}) {
    const ExerciseState s = TemplateBase();
    RecordingSurface surface;
    c.draw(s, surface);
    // Strictly greater, so that at least one continued stroke is there to be checked.
    ASSERT_GT(surface.strokes.size(), c.separateLines);
    for (std::size_t i = 0; i < surface.strokes.size(); ++i) {
      EXPECT_EQ(surface.strokes[i].kind, i < c.separateLines ? Stroke::Line : Stroke::Continued) << i;
    }
    EXPECT_EQ(surface.strokes.front().from, c.first);
    EXPECT_EQ(surface.Pen(), c.last);
    EXPECT_EQ(s.PenX, 100);
    EXPECT_EQ(s.PenY, 200);
    EXPECT_EQ(s.StepX, 2);
    EXPECT_EQ(s.StepY, 3);
  }
}

// The templates' inside, vertex by vertex, as the tables of the curve shapes give them: a vertex
// moved a little, even one that keeps the rise rising, changes a shape between its check points.
TEST(CurveTemplates, PassThroughEveryVertexOfTheirTablesInOrder) {
  using Vertex = std::pair<double, double>;  // (across, up) in units
  const std::vector<Vertex> rise = {{0, 0},   {6, 1},   {12, 3},  {18, 6},  {24, 10}, {30, 16}, {36, 25},
                                    {42, 33}, {48, 38}, {54, 42}, {60, 45}, {66, 47}, {68, 47}};
  // The rise mirrored about its middle, each across becoming 68 - across, with one extra vertex at
  // (1, 47) on the flat start.
  const std::vector<Vertex> fall = {{0, 47},  {1, 47},  {2, 47},  {8, 45},  {14, 42}, {20, 38}, {26, 33},
                                    {32, 25}, {38, 16}, {44, 10}, {50, 6},  {56, 3},  {62, 1},  {68, 0}};
  struct Case {
    void (*draw)(const ExerciseState&, DrawingSurface&);
    const std::vector<Vertex>& vertices;
  };
  for (const Case& c : {Case{RiseCurve, rise}, Case{FallCurve, fall}}) {
    const ExerciseState s = TemplateBase();
    RecordingSurface surface;
    c.draw(s, surface);
    // Undoes the base point and the steps. The first stroke supplies its start and each stroke its
    // end, so 12 strokes give the 13 vertices of the rise. The coordinates are small whole
    // numbers, which floats hold exactly, so the lists can be compared without a tolerance.
    std::vector<Vertex> drawn = {{(surface.strokes.front().from.x - 100) / 2, (200 - surface.strokes.front().from.y) / 3}};
    for (const RecordedStroke& stroke : surface.strokes) drawn.push_back({(stroke.to.x - 100) / 2, (200 - stroke.to.y) / 3});
    EXPECT_EQ(drawn, c.vertices);
  }
}

}  // namespace
}  // namespace curvata
