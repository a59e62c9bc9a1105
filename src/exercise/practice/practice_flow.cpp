#include "exercise/practice/practice_flow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "exercise/graph/graph_canvas.h"
#include "exercise/passes/problem_passes.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/state/action_codes.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// Fills DrawOrder(1..3) with a random ordering of 1, 2, 3.
void RandomOrder(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  s.ShuffleWork = {0, 1, 2, 3};
  for (int i = 1, n = 3; i <= 3; ++i, --n) {
    const auto j = static_cast<std::size_t>(RandomIndex(ctx.random, n));
    s.DrawOrder[static_cast<std::size_t>(i)] = s.ShuffleWork[j];
    s.ShuffleWork[j] = s.ShuffleWork[static_cast<std::size_t>(n)];
  }
}

// Keeps the right answer from being the same number three times in a row.
void AvoidRepeatedAnswer(ExerciseState& s) {
  if (s.GraphNumber[1] == s.RepeatAnswer && s.ProblemNum != kFlatProblem) std::swap(s.GraphNumber[1], s.GraphNumber[2]);
  s.RepeatAnswer = s.GraphNumber[1] == s.LastAnswer ? s.LastAnswer : Int16{0};
  s.LastAnswer = s.GraphNumber[1];
}

// The graph just picked, to watch as this problem's story.
WatchOffer PickedGraph(const ExerciseState& s) {
  std::size_t slot = 1;
  for (std::size_t k = 1; k <= 3; ++k) {
    if (s.GraphNumber[k] == s.Chosen) slot = k;
  }
  return {Control::btnWatch, s.ProblemNum, WatchedGraph::Shape, s.CurveShape[slot],
          s.CurveColor[static_cast<std::size_t>(s.Chosen)]};
}

void PresentProblem(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ExerciseView& view = ctx.view;
  ctx.surface.Clear();
  s.Tries = 0;
  view.WithdrawWatch();
  view.Hide(Control::btnNextProblem);
  view.Hide(Control::btnReviewMissed);
  view.SetText(Control::lblErrorMess, "");
  view.Hide(Control::lblErrorMess);
  view.SetRowVisible(Control::lblRight, false);
  view.SetRowVisible(Control::lblNo, false);
  DrawAxes(s, ctx.surface);
  RandomOrder(ctx);
  s.GraphNumber = s.DrawOrder;
  RandomOrder(ctx);
  s.AxisRedraw = 1;
  s.DrawOnAxis = 1;
  ShowProblemStory(ctx);
  AvoidRepeatedAnswer(s);
  // These come after the bookkeeping, so their right answer may repeat a third time.
  if (EndsOnAxis(s.CurveShape[1])) std::swap(s.GraphNumber[1], s.GraphNumber[2]);
  // The flat correct curve is drawn last, over the others.
  if (s.CurveShape[1] == kFlatShape) s.DrawOrder = {0, 2, 3, 1};
  DrawProblemCurves(ctx);
  view.Show(Control::lblWhichGraph);
  view.EnableAndShowRow(Control::lblAnsClick);
  s.AcceptAnswer = -1;
}

void ShowWrongAnswer(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.Show(Control::lblNo, s.Chosen);
  const bool slot2 = s.Chosen == s.GraphNumber[2];
  s.StoryText = slot2 ? s.Slot2Message1 : s.Slot3Message1;
  s.MessageLine2 = slot2 ? s.Slot2Message2 : s.Slot3Message2;
  ctx.view.SetText(Control::lblErrorMess, WrongCurveMessage(s.StoryText, s.MessageLine2, s.Chosen));
  ctx.view.FrameMessage(true);
  ctx.view.Show(Control::lblErrorMess);
  ctx.view.OfferWatch(PickedGraph(s), TrLabel(N_("Watch graph {number}"), {{"number", std::to_string(s.Chosen)}}));
}

void ShowRightAnswer(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.SetRowVisible(Control::lblNo, false);
  ctx.view.Show(Control::lblRight, s.Chosen);
  ctx.view.SetText(Control::lblErrorMess, "");
  ctx.view.FrameMessage(false);
  IsolateCorrectCurve(ctx);
  if (s.Tries > 1) RecordMiss(s);
  s.AcceptAnswer = 0;
  const bool next = ProblemsLeft(s);
  if (next) {
    OfferButton(ctx.view, Control::btnNextProblem);
  } else {
    EndPass(ctx);
  }
  // Beside the way on: Next Problem has the place at the right, the review the one at the left.
  ctx.view.OfferWatch(PickedGraph(s), std::string(Tr(N_("Watch"))), next ? WatchSpot::Left : WatchSpot::Own);
}

}  // namespace

void StartPracticeProblems(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  s.LastAnswer = 0;
  s.RepeatAnswer = 0;
  s.ShowsSomething = " shows something ";
  ResetPools(ctx);
  ChooseNextProblem(ctx);
}

void ChooseNextProblem(ExerciseContext& ctx) {
  if (DrawNextProblem(ctx)) {
    PresentProblem(ctx);
  } else {
    EndPass(ctx);
  }
}

void StartReview(ExerciseContext& ctx) {
  BeginReviewPass(ctx);
  // The pools are empty whenever a review is offered, so the next problem comes from the review list.
  ChooseNextProblem(ctx);
}

void JudgeAnswer(ExerciseContext& ctx, int n) {
  ExerciseState& s = ctx.state;
  s.Chosen = static_cast<Int16>(n);
  ctx.view.SetRowVisible(Control::lblNo, false);
  ++s.Tries;
  // Told before what follows the answer: a right one may end the pass.
  PickJudged judged{s.ProblemNum, n, 0, s.Chosen == s.GraphNumber[1], ctx.view(Control::lblStory).text};
  for (int slot = 1; slot <= 3; ++slot) {
    if (s.GraphNumber[static_cast<std::size_t>(slot)] == s.Chosen) judged.slot = slot;
  }
  ctx.Tell(std::move(judged));
  if (s.Chosen != s.GraphNumber[1]) {
    ShowWrongAnswer(ctx);
  } else {
    ShowRightAnswer(ctx);
  }
}

}  // namespace curvata
