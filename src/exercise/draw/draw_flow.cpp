#include "exercise/draw/draw_flow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "exercise/curves/curve_shapes.h"
#include "exercise/graph/graph_canvas.h"
#include "exercise/hearing/curve_tone.h"
#include "exercise/passes/problem_passes.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/sketches/sketch_verdict.h"
#include "exercise/sketches/sketch_words.h"
#include "exercise/state/action_codes.h"
#include "exercise/state/drawing_units.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

constexpr Color kSketchColor = kBlack;
constexpr Color kStoryColor = kRed;
constexpr double kPenStep = 4;         // places the keyboard's pen goes on with each Right
constexpr double kPenRise = 5;         // hundredths of the height it goes with each Up or Down
constexpr double kPressReach = 0.08;   // how far off the graph, in parts of its size, a press still draws

// Where a point in drawing units lies on the graph, in places across and hundredths up.
SketchPoint OnSketch(const ExerciseState& s, PointF at) {
  return {(at.x - s.OriginX) * (kProfileSamples - 1) / s.GraphWidth, (s.OriginY - at.y) * 100.0 / s.GraphHeight};
}

PointF OnCanvas(const ExerciseState& s, double place, double height) {
  return At(s.OriginX + place * s.GraphWidth / (kProfileSamples - 1), s.OriginY - height * s.GraphHeight / 100.0);
}

// The axes, the sketch two units thick, the keyboard's pen as a small box, and after a check
// the story's graph over them.
void Redraw(ExerciseContext& ctx, const Sketch& sketch) {
  ExerciseState& s = ctx.state;
  ctx.surface.Clear();
  DrawAxes(s, ctx.surface);
  const CurveProfile& h = sketch.Heights();
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (std::isnan(h[i])) continue;
    const bool joined = i + 1 < h.size() && !std::isnan(h[i + 1]);
    const PointF from = OnCanvas(s, static_cast<double>(i), h[i]);
    const PointF to = joined ? OnCanvas(s, static_cast<double>(i + 1), h[i + 1]) : from;
    for (int thick = 0; thick < 2; ++thick) {
      ctx.surface.Line({from.x, from.y - static_cast<float>(thick)}, {to.x, to.y - static_cast<float>(thick)}, kSketchColor);
    }
  }
  if (s.AcceptAnswer == 0) {
    // Over the axes too: where the story's graph lies along the time axis, it shows red.
    s.DrawOnAxis = 1;
    s.DrawColor = kStoryColor;
    DrawCurveShape(s, ctx.surface, s.ProblemNum);
  } else if (const auto pen = sketch.Pen(); pen && s.PenKeys != 0) {
    const PointF at = OnCanvas(s, pen->place, pen->height);
    ctx.surface.Box({at.x - 2, at.y - 2}, {5, 5}, kStoryColor);
  }
  ctx.view.graphDescription = DescribeSketch(h);
}

// A message takes the prompt's place, and the room beside it that a long one needs.
void ShowMessage(ExerciseContext& ctx, const std::string& text) {
  // On a small screen the message lines up with the story above it, so that it shows with the
  // buttons beside it where the screen is narrower than the window.
  if (ctx.layout() == Layout::Small) ctx.view(Control::lblErrorMess).left = ctx.view(Control::lblStory).left;
  ctx.view.SetText(Control::lblErrorMess, text);
  ctx.view.FrameMessage(!text.empty());
  if (text.empty()) {
    ctx.view.Hide(Control::lblErrorMess);
    ctx.view.Show(Control::lblDrawPrompt);
  } else {
    ctx.view.Show(Control::lblErrorMess);
    ctx.view.Hide(Control::lblDrawPrompt);
  }
}

void PresentStory(ExerciseContext& ctx, Sketch& sketch) {
  ExerciseState& s = ctx.state;
  ExerciseView& view = ctx.view;
  for (Control c : {Control::btnNextStory, Control::btnReviewMissed, Control::lblWhichGraph}) view.Hide(c);
  ShowMessage(ctx, "");
  view.WithdrawWatch();
  ShowProblemStory(ctx);
  for (Control c : {Control::btnClear, Control::btnCheck}) view.Show(c);
  view.defaultButton = Control::btnCheck;
  sketch.Clear();
  s.PenKeys = 0;
  s.AcceptAnswer = -1;
  Redraw(ctx, sketch);
}

void NextOrEnd(ExerciseContext& ctx, Sketch& sketch) {
  if (DrawNextProblem(ctx)) {
    PresentStory(ctx, sketch);
  } else {
    EndPass(ctx);
  }
}

// A judged sketch: the story's graph over it, the verdict, and what follows: the next story, or
// at the end of a pass at once the review of the missed stories or the closing message.
void ShowVerdict(ExerciseContext& ctx, const Sketch& sketch, bool right, const std::string& message) {
  ExerciseState& s = ctx.state;
  ExerciseView& view = ctx.view;
  if (!right) RecordMiss(s);
  s.AcceptAnswer = 0;
  Redraw(ctx, sketch);
  // The redraw has just put the sketch into words.
  ctx.Tell(SketchChecked{s.ProblemNum, right, view(Control::lblStory).text, view.graphDescription});
  const std::string verdict = right ? std::string(Tr(N_("Right!"))) : message;
  ShowMessage(ctx, verdict);
  view.Hide(Control::btnClear);
  view.Hide(Control::btnCheck);
  // The story's graph, then the student's own, which W plays.
  view.OfferWatch({Control::btnWatchStory, s.ProblemNum, WatchedGraph::Shape, s.ProblemNum, kStoryColor},
                  std::string(Tr(N_("Watch the story's graph"))));
  view.OfferWatch({Control::btnWatch, s.ProblemNum, WatchedGraph::Sketch, 0, kSketchColor},
                  std::string(Tr(N_("Watch your graph"))), WatchSpot::DrawLeft);
  if (ProblemsLeft(s)) {
    view.Show(Control::btnNextStory);
    view.defaultButton = Control::btnNextStory;
    return;
  }
  // The review is the way on, where Next Story stands: the two end at the same place.
  view.SetText(Control::btnReviewMissed, std::string(Tr(N_("Review Missed Stories"))));
  const auto width = [&ctx](Control button) { return RectFor(SpecOf(button, 0), ctx.layout()).width; };
  view(Control::btnReviewMissed).left =
      view(Control::btnNextStory).left + width(Control::btnNextStory) - width(Control::btnReviewMissed);
  view(Control::btnReviewMissed).top = view(Control::btnNextStory).top;
  EndPass(ctx);
  // The closing message comes under the verdict.
  if (s.ActionCode == kActionsEnded) ShowMessage(ctx, verdict + '\r' + view(Control::lblErrorMess).text);
}

}  // namespace

bool SketchOpen(const ExerciseState& s) { return s.DrawMode != 0 && s.AcceptAnswer == -1 && s.ActionCode >= 0; }

void StartDrawStories(ExerciseContext& ctx, Sketch& sketch) {
  ResetPools(ctx);
  NextOrEnd(ctx, sketch);
}

void NextStory(ExerciseContext& ctx, Sketch& sketch) { NextOrEnd(ctx, sketch); }

void StartStoryReview(ExerciseContext& ctx, Sketch& sketch) {
  BeginReviewPass(ctx);
  NextOrEnd(ctx, sketch);
}

void ClearSketch(ExerciseContext& ctx, Sketch& sketch) {
  if (!SketchOpen(ctx.state)) return;
  sketch.Clear();
  ctx.state.PenKeys = 0;
  ShowMessage(ctx, "");
  Redraw(ctx, sketch);
}

void CheckSketch(ExerciseContext& ctx, const Sketch& sketch) {
  if (!SketchOpen(ctx.state)) return;
  const SketchVerdict verdict = JudgeSketch(sketch.Heights(), ctx.state.ProblemNum, ProfileOfShape(ctx.layout(), ctx.state.ProblemNum));
  if (verdict.judged != Judged::Right && verdict.judged != Judged::Wrong) {
    ShowMessage(ctx, verdict.message);
    return;
  }
  ShowVerdict(ctx, sketch, verdict.judged == Judged::Right, verdict.message);
}

void TakeSketch(ExerciseContext& ctx, Sketch& sketch, const CurveProfile& heights) {
  if (!SketchOpen(ctx.state)) return;
  sketch.Replace(heights);
  ctx.state.PenKeys = 0;
  Redraw(ctx, sketch);
}

void TakeVerdict(ExerciseContext& ctx, Sketch& sketch, bool right) {
  if (!SketchOpen(ctx.state)) return;
  sketch.Clear();
  ShowVerdict(ctx, sketch, right, "");
}

void PointerDown(ExerciseContext& ctx, Sketch& sketch, PointF at) {
  if (!SketchOpen(ctx.state)) return;
  const SketchPoint point = OnSketch(ctx.state, at);
  const double reachX = kPressReach * (kProfileSamples - 1);
  const double reachY = kPressReach * 100;
  if (point.place < -reachX || point.place > kProfileSamples - 1 + reachX || point.height < -reachY ||
      point.height > 100 + reachY) {
    return;
  }
  ctx.state.PenKeys = 0;
  sketch.PenDown(point);
  Redraw(ctx, sketch);
}

void PointerMove(ExerciseContext& ctx, Sketch& sketch, PointF at) {
  if (!SketchOpen(ctx.state) || !sketch.Pen() || ctx.state.PenKeys != 0) return;
  sketch.DrawTo(OnSketch(ctx.state, at));
  Redraw(ctx, sketch);
}

void PointerUp(ExerciseContext& ctx, Sketch& sketch) {
  if (ctx.state.PenKeys == 0) sketch.PenUp();
}

namespace {

// Up and Down tilt the line that came into the pen's place with the last Right, so that a steep
// run drawn by keys is the slope it is; only a step of many presses at one place is sudden.
void TiltIntoPen(Sketch& sketch, SketchPoint pen) {
  const double before = pen.place - kPenStep;
  const double height = before >= 0 ? sketch.Heights()[static_cast<std::size_t>(std::lround(before))] : std::nan("");
  if (std::isnan(height)) return sketch.PenDown(pen);
  sketch.PenDown({before, height});
  sketch.DrawTo(pen);
}

}  // namespace

void MovePen(ExerciseContext& ctx, Sketch& sketch, PenMove move) {
  ExerciseState& s = ctx.state;
  if (!SketchOpen(s)) return;
  // The pen takes up where the sketch ends, or on an empty graph at the left, halfway up; it
  // draws once it moves.
  SketchPoint pen = s.PenKeys != 0 && sketch.Pen() ? *sketch.Pen() : sketch.End().value_or(SketchPoint{0, 50});
  if (s.PenKeys == 0) sketch.PenDown(pen);
  s.PenKeys = 1;
  switch (move) {
    case PenMove::Up:
    case PenMove::Down:
      pen.height += move == PenMove::Up ? kPenRise : -kPenRise;
      TiltIntoPen(sketch, OnGraph(pen));
      Redraw(ctx, sketch);
      return;
    case PenMove::Right: pen.place += kPenStep; break;
    case PenMove::Left:
      if (pen.place <= 0) break;
      // Back to the place before: what lay beyond it is taken back, so the sketch ends at the pen.
      pen.place = std::max(0.0, pen.place - kPenStep);
      sketch.EraseFrom(static_cast<int>(std::lround(pen.place)) + 1);
      if (const double h = sketch.Heights()[static_cast<std::size_t>(std::lround(pen.place))]; !std::isnan(h)) pen.height = h;
      sketch.PenDown(pen);
      Redraw(ctx, sketch);
      return;
  }
  sketch.DrawTo(pen);
  Redraw(ctx, sketch);
}

void ReadSketch(ExerciseContext& ctx, const Sketch& sketch) {
  if (ctx.state.DrawMode == 0) return;
  ShowMessage(ctx, DescribeSketch(sketch.Heights()));
}

std::vector<float> PenTone(const Sketch& sketch) {
  const auto pen = sketch.Pen();
  return pen ? HeightTone(pen->height) : std::vector<float>{};
}

}  // namespace curvata
