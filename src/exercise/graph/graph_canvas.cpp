/*
 * Draws the axes with their captions and a problem's three curves, and later wipes all but the
 * correct one. Curves are kept by slot, with slot 1 the correct curve; GraphNumber gives the
 * number the student sees for a slot, and that number picks the colour and the labels. Colour and
 * origin travel to the shape drawing through the shared state, so DrawColor must be set before
 * DrawThick. Nothing is kept as an object on the surface: erasing means painting the same strokes
 * again in the background colour and then repairing what they crossed.
 */
#include "exercise/graph/graph_canvas.h"

#include <string>
#include <string_view>
#include <vector>

#include "exercise/curves/curve_descriptions.h"
#include "exercise/curves/curve_shapes.h"
#include "exercise/state/drawing_units.h"
#include "exercise/view/control_names.h"
#include "ui/numbers.h"

namespace curvata {
namespace {

// A point in drawing units, in double precision.
struct ExactPoint {
  double x;
  double y;
};

// Slot k's label anchor, before any rounding.
ExactPoint LabelAnchor(const ExerciseState& s, int slot) {
  // Vertical positions grow downwards, so the height is subtracted from OriginY. With OriginX 100,
  // ScaleX 2 and LabelX 30 the anchor's x is 100 + 2 * 30 = 160.
  const auto k = static_cast<std::size_t>(slot);
  return {s.OriginX + double{s.ScaleX} * s.LabelX[k], s.OriginY - double{s.ScaleY} * s.LabelY[k]};
}

Color AxisColorOf(const ExerciseState& s) { return static_cast<Color>(s.AxisColor); }

// The second line lies one unit to the left and ends one unit lower, where it meets the lower line
// of the time axis.
void VerticalAxisPair(const ExerciseState& s, DrawingSurface& surface) {
  const double top = s.OriginY - s.GraphHeight;
  surface.Line(At(s.OriginX, top), At(s.OriginX, s.OriginY), AxisColorOf(s));
  surface.Line(At(s.OriginX - 1, top), At(s.OriginX - 1, s.OriginY + 1), AxisColorOf(s));
}

void HorizontalAxisPair(const ExerciseState& s, DrawingSurface& surface) {
  const double right = s.OriginX + s.GraphWidth;
  surface.Line(At(s.OriginX, s.OriginY), At(right, s.OriginY), AxisColorOf(s));
  surface.Line(At(s.OriginX, s.OriginY + 1), At(right, s.OriginY + 1), AxisColorOf(s));
}

// A word's letters, each a whole UTF-8 character.
std::vector<std::string_view> LettersOf(std::string_view word) {
  std::vector<std::string_view> letters;
  for (std::size_t i = 0; i < word.size();) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character and stay with the byte before them: C3
    // A9 is one letter, not two. The views point into the word, which must outlive them.
    std::size_t end = i + 1;
    while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
    letters.push_back(word.substr(i, end - i));
    i = end;
  }
  return letters;
}

}  // namespace

void DescribeGraph(ExerciseView& view, int number, int shape) {
  const std::string description = GraphDescription(number, shape);
  view(Control::lblGRAnsClick, number).description = description;
  view(Control::lblAnsClick, number).description = description;
}

void DrawAxes(ExerciseState& s, DrawingSurface& surface) {
  const double top = s.OriginY - s.GraphHeight;
  const double right = s.OriginX + s.GraphWidth;
  surface.Line(At(s.OriginX, top), At(s.OriginX, s.OriginY), AxisColorOf(s));
  // LineTo goes on from the end of the line before it, so each pair of calls must stay together
  // and in this order.
  surface.LineTo(At(right, s.OriginY), AxisColorOf(s));
  surface.Line(At(s.OriginX - 1, top), At(s.OriginX - 1, s.OriginY + 1), AxisColorOf(s));
  surface.LineTo(At(right, s.OriginY + 1), AxisColorOf(s));
}

void ShowAxisCaptions(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  CaptionBox& box = ctx.vaxis;
  ctx.view.SetText(Control::lblHaxis, s.HAxisLabel);
  // The picture has no text of its own; the Qt form gives this to screen readers.
  ctx.view.SetText(Control::picVaxis, s.VAxisLabel);
  const std::vector<std::string_view> letters = LettersOf(s.VAxisLabel);
  // Counting letters rather than bytes keeps the column centred for words with accented letters.
  s.LoopK = RoundTo16(static_cast<double>(letters.size()));
  box.Clear();
  // The column starts at half the space left over: five letters 12 high in a box 100 high start at
  // 0.5 * (100 - 60) = 20.
  box.SetTextPos({0, Single(0.5 * (box.Height() - static_cast<double>(s.LoopK) * box.TextHeight(s.VAxisLabel)))});
  const double mWidth = box.TextWidth("m");
  for (const std::string_view letter : letters) {
    // Only x is set anew, to centre the letter within the width of an "m"; y stays where the last
    // PrintLine left it.
    box.SetTextPos({Single(0.5 * (mWidth - box.TextWidth(letter))), box.TextPos().y});
    box.PrintLine(letter);
  }
}

void DrawThick(ExerciseState& s, DrawingSurface& surface, int shape) {
  DrawCurveShape(s, surface, shape);
  // The second stroke comes from moving the shared origin, which has to be put back because
  // everything else on the graph is measured from it.
  ++s.OriginY;
  DrawCurveShape(s, surface, shape);
  --s.OriginY;
}

void DrawProblemCurves(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  for (int j = 1; j <= 3; ++j) {
    // DrawOrder gives the slot to draw at each turn, and later curves cover earlier ones. The
    // shape belongs to the slot, the colour to the number: if GraphNumber[1] is 2, the correct
    // curve gets CurveColor[2] and label 2.
    const int k = s.DrawOrder[static_cast<std::size_t>(j)];
    const int number = s.GraphNumber[static_cast<std::size_t>(k)];
    s.DrawColor = s.CurveColor[static_cast<std::size_t>(number)];
    DrawThick(s, ctx.surface, s.CurveShape[static_cast<std::size_t>(k)]);
    DescribeGraph(ctx.view, number, s.CurveShape[static_cast<std::size_t>(k)]);
    const ExactPoint anchor = LabelAnchor(s, k);
    s.LabelLeft = RoundTo16(anchor.x);
    s.LabelTop = RoundTo16(anchor.y);
    ctx.view.PlaceAt(Control::lblGRAnsClick, number, At(s.LabelLeft, s.LabelTop));
    ctx.view.Show(Control::lblGRAnsClick, number);
  }
}

void ClearLabelSpot(ExerciseContext& ctx, int slot) {
  const ExactPoint anchor = LabelAnchor(ctx.state, slot);
  ctx.surface.Box(At(anchor.x, anchor.y), {15, 15}, ctx.surface.BackColor());
}

void IsolateCorrectCurve(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  s.DrawOnAxis = 0;
  for (int slot = 2; slot <= 3; ++slot) {
    s.DrawColor = ctx.surface.BackColor();
    // DrawThick repeats both strokes of the curve, so the background colour covers it fully. It
    // also cuts any curve or axis it crosses, which is why the axes and the correct curve are
    // drawn again afterwards.
    DrawThick(s, ctx.surface, s.CurveShape[static_cast<std::size_t>(slot)]);
    ClearLabelSpot(ctx, slot);
    // The index here is the slot, not the curve's number. Together with the hiding of label 1 at
    // the end, all three labels go, whatever numbers the slots carry.
    ctx.view.Hide(Control::lblGRAnsClick, slot);
    // Its number under the graph no longer names a curve to hear or read.
    const int number = s.GraphNumber[static_cast<std::size_t>(slot)];
    ctx.view(Control::lblAnsClick, number).description = NumberLabelDescription(Control::lblAnsClick, number);
    if (s.AxisRedraw != 0) HorizontalAxisPair(s, ctx.surface);
  }
  VerticalAxisPair(s, ctx.surface);
  // The flat correct curve lies on the axis itself and is redrawn just below.
  if (s.CurveShape[1] != kFlatShape) HorizontalAxisPair(s, ctx.surface);
  s.DrawOnAxis = 1;
  s.DrawColor = s.CurveColor[static_cast<std::size_t>(s.GraphNumber[1])];
  // The correct curve is drawn last, over the repaired axes, to mend the gaps the erased curves
  // left in it.
  DrawThick(s, ctx.surface, s.CurveShape[1]);
  ClearLabelSpot(ctx, 1);
  ctx.view.Hide(Control::lblGRAnsClick, 1);
}

}  // namespace curvata
