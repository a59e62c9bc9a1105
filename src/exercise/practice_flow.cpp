/*
 * Runs the practice from the first problem to the closing message. StartPracticeProblems resets
 * the lists, ChooseNextProblem draws a problem and presents it, and JudgeAnswer compares the
 * picked number with GraphNumber[1], the number the correct curve carries on screen. A wrong pick
 * shows that curve's message and leaves the problem open; a right one records a miss if it took
 * several tries, then offers the next problem or ends the pass. Missed problems come back in
 * review passes until a pass ends without a miss. Everything is kept in the shared ExerciseState,
 * whose lists count from 1.
 */
#include "exercise/practice_flow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "exercise/action_codes.h"
#include "exercise/graph_canvas.h"
#include "exercise/problem_bank.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// The pools are used up in the order A, B, C, so the problems of A come first, in random order
// among themselves. No problem is in two pools.
constexpr List16<5> kPoolA = {0, 2, 12, 13, 19, 20};
constexpr List16<8> kPoolB = {0, 1, 7, 8, 10, 11, 14, 16, 18};
constexpr List16<7> kPoolC = {0, 3, 4, 5, 6, 9, 15, 17};

constexpr const char* kClosingText = N_("Congratulations! You have completed this program.");
constexpr const char* kClosingHint = N_("Select from the menus at the top of the screen.");

// A random index 1 to count. The clamp keeps a source that returns 1 inside the list.
int RandomIndex(RandomSource& random, int count) {
  const double r = random.Next();
  // With count 5, 0.5 gives 1 + floor(2.5) = 3, while 1.0 gives 6 and is clamped to 5. A count
  // below 1 would leave the clamp without a valid range.
  const int i = 1 + static_cast<int>(std::floor(count * r));
  return std::clamp(i, 1, count);
}

// Takes a random entry out of list(1..count): the last entry moves into the gap.
template <std::size_t Size>
Int16 DrawFrom(std::array<Int16, Size>& list, Int16& count, RandomSource& random) {
  const auto i = static_cast<std::size_t>(RandomIndex(random, count));
  const Int16 drawn = list[i];
  // When the last entry itself is drawn, this copies it onto itself and only the count changes.
  list[i] = list[static_cast<std::size_t>(count)];
  --count;
  return drawn;
}

// Keeps in list(1..count) the problems of `chosen` (all when it is empty), in their order.
template <std::size_t Size>
Int16 KeepChosen(std::array<Int16, Size>& list, Int16 count, std::span<const int> chosen) {
  if (chosen.empty()) return count;
  Int16 kept = 0;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(count); ++i) {
    // chosen must be sorted in ascending order. With 2 and 19 chosen, pool A becomes 2, 19 with
    // count 2; what stands behind them is no longer read.
    if (std::binary_search(chosen.begin(), chosen.end(), int{list[i]})) list[static_cast<std::size_t>(++kept)] = list[i];
  }
  return kept;
}

void OfferButton(ExerciseView& view, Control button) {
  view.Show(button);
  view.defaultButton = button;
}

// Fills DrawOrder(1..3) with a random ordering of 1, 2, 3.
void RandomOrder(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  s.ShuffleWork = {0, 1, 2, 3};
  for (int i = 1, n = 3; i <= 3; ++i, --n) {
    const auto j = static_cast<std::size_t>(RandomIndex(ctx.random, n));
    s.DrawOrder[static_cast<std::size_t>(i)] = s.ShuffleWork[j];
    // The last unused number fills the gap, so none is taken twice. If j is 1 each time, the order
    // is 1, then 3, then 2.
    s.ShuffleWork[j] = s.ShuffleWork[static_cast<std::size_t>(n)];
  }
}

// Keeps the right answer from being the same number three times in a row.
void AvoidRepeatedAnswer(ExerciseState& s) {
  // RepeatAnswer is nonzero only after two equal answers. After 2 and 2 it is 2, so a third 2 is
  // swapped with slot 2's number; 0 matches no graph number. The flat problem is left out because
  // SetUpProblem gives it fixed numbers.
  if (s.GraphNumber[1] == s.RepeatAnswer && s.ProblemNum != kFlatProblem) std::swap(s.GraphNumber[1], s.GraphNumber[2]);
  s.RepeatAnswer = s.GraphNumber[1] == s.LastAnswer ? s.LastAnswer : Int16{0};
  s.LastAnswer = s.GraphNumber[1];
}

void PresentProblem(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ExerciseView& view = ctx.view;
  ctx.surface.Clear();
  s.Tries = 0;
  view.Hide(Control::btnNextProblem);
  view.Hide(Control::btnReviewMissed);
  view.SetText(Control::lblErrorMess, "");
  view.Hide(Control::lblErrorMess);
  view.SetRowVisible(Control::lblRight, false);
  view.SetRowVisible(Control::lblNo, false);
  DrawAxes(s, ctx.surface);
  RandomOrder(ctx);
  // The first shuffle gives the curves their numbers, the second the order they are drawn in, so
  // the number does not reveal the drawing order.
  s.GraphNumber = s.DrawOrder;
  RandomOrder(ctx);
  // Must be set before ShowProblemStory, whose SetUpProblem call may clear AxisRedraw and replace
  // GraphNumber.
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

void ShowClosingMessage(ExerciseContext& ctx) {
  const bool large = ctx.layout() == Layout::Large;
  const std::string closing(Tr(kClosingText));
  ctx.view.SetText(Control::lblErrorMess, large ? closing + '\r' + std::string(Tr(kClosingHint)) : closing);
  ctx.view.FrameMessage(true);
  ctx.view.Show(Control::lblErrorMess);
  // Reached only when a pass ends with no misses.
  ctx.state.ActionCode = kActionsEnded;
}

void ShowWrongAnswer(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.Show(Control::lblNo, s.Chosen);
  const bool slot2 = s.Chosen == s.GraphNumber[2];
  // StoryText is reused for the message's first line; the story label was filled earlier and is
  // not touched here.
  s.StoryText = slot2 ? s.Slot2Message1 : s.Slot3Message1;
  s.MessageLine2 = slot2 ? s.Slot2Message2 : s.Slot3Message2;
  ctx.view.SetText(Control::lblErrorMess, WrongCurveMessage(s.StoryText, s.MessageLine2, s.Chosen));
  ctx.view.FrameMessage(true);
  ctx.view.Show(Control::lblErrorMess);
}

void ShowRightAnswer(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.SetRowVisible(Control::lblNo, false);
  ctx.view.Show(Control::lblRight, s.Chosen);
  ctx.view.SetText(Control::lblErrorMess, "");
  ctx.view.FrameMessage(false);
  IsolateCorrectCurve(ctx);
  // JudgeAnswer has already counted this try, so 1 means right at once. The miss must be recorded
  // before EndPass reads MissedCount, or a miss on the last problem would bring no review.
  if (s.Tries > 1) RecordMiss(s);
  s.AcceptAnswer = 0;
  if (ProblemsLeft(s)) {
    OfferButton(ctx.view, Control::btnNextProblem);
  } else {
    EndPass(ctx);
  }
}

}  // namespace

void ShowProblemStory(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  s.HAxisLabel = Tr(N_("time"));
  s.VAxisLabel = Tr(N_("speed"));
  SetUpProblem(s, s.ProblemNum);
  ctx.view.SetText(Control::lblStory, s.StoryText);
  ctx.view.Show(Control::lblStory);
  ShowAxisCaptions(ctx);
}

void RecordMiss(ExerciseState& s) {
  ++s.MissedCount;
  // Holds the problem's number, which is also the shape number of its correct curve; SetUpProblem
  // must have run.
  s.MissedList[static_cast<std::size_t>(s.MissedCount)] = s.CurveShape[1];
}

void EndPass(ExerciseContext& ctx) {
  if (ctx.state.MissedCount > 0) {
    OfferButton(ctx.view, Control::btnReviewMissed);
  } else {
    ShowClosingMessage(ctx);
  }
}

void StartPracticeProblems(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  s.LastAnswer = 0;
  s.RepeatAnswer = 0;
  // SetUpProblem builds message lines from this fragment, so it is set before the first problem is
  // drawn.
  s.ShowsSomething = " shows something ";
  ResetPools(ctx);
  ChooseNextProblem(ctx);
}

void ResetPools(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.random.ReseedFromClock();
  s.ReviewCount = 0;
  s.MissedCount = 0;
  s.PoolA = kPoolA;
  s.PoolB = kPoolB;
  s.PoolC = kPoolC;
  // If the problem set matches nothing, the counts are all 0 and ChooseNextProblem goes straight
  // to EndPass.
  s.PoolCountA = KeepChosen(s.PoolA, 5, ctx.problemSet);
  s.PoolCountB = KeepChosen(s.PoolB, 8, ctx.problemSet);
  s.PoolCountC = KeepChosen(s.PoolC, 7, ctx.problemSet);
}

bool ProblemsLeft(const ExerciseState& s) {
  return s.PoolCountA > 0 || s.PoolCountB > 0 || s.PoolCountC > 0 || s.ReviewCount > 0;
}

bool DrawNextProblem(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  if (s.PoolCountA > 0) {
    s.ProblemNum = DrawFrom(s.PoolA, s.PoolCountA, ctx.random);
  } else if (s.PoolCountB > 0) {
    s.ProblemNum = DrawFrom(s.PoolB, s.PoolCountB, ctx.random);
  } else if (s.PoolCountC > 0) {
    s.ProblemNum = DrawFrom(s.PoolC, s.PoolCountC, ctx.random);
  } else if (s.ReviewCount > 0) {
    s.ProblemNum = DrawFrom(s.ReviewList, s.ReviewCount, ctx.random);
  } else {
    return false;
  }
  return true;
}

void ChooseNextProblem(ExerciseContext& ctx) {
  if (DrawNextProblem(ctx)) {
    PresentProblem(ctx);
  } else {
    EndPass(ctx);
  }
}

void BeginReviewPass(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.Hide(Control::btnReviewMissed);
  // Copied while MissedCount still holds the length. New misses then start again at element 1
  // without disturbing the review list being drawn from.
  std::copy_n(s.MissedList.begin() + 1, s.MissedCount, s.ReviewList.begin() + 1);
  s.ReviewCount = s.MissedCount;
  s.MissedCount = 0;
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
  // Counted before judging, since ShowRightAnswer reads it to tell a first try from a later one.
  ++s.Tries;
  if (s.Chosen != s.GraphNumber[1]) {
    ShowWrongAnswer(ctx);
  } else {
    ShowRightAnswer(ctx);
  }
}

}  // namespace curvata
