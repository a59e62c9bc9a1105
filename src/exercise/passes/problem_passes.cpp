/*
 * Keeps the problem lists in the shared exercise state and moves them through a pass. ResetPools
 * fills three pools, DrawNextProblem empties them one after another and then the review list, and
 * RecordMiss collects the problems to repeat. When nothing is left, EndPass offers a review or
 * shows the closing message; BeginReviewPass turns the misses into the next review list. The lists
 * count from 1, so element 0 is unused, and entries beyond a list's count are leftovers.
 */
#include "exercise/passes/problem_passes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "exercise/graph/graph_canvas.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/state/action_codes.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// The three pools together hold each problem from 1 to 20 exactly once; the leading 0 only fills
// element 0.
constexpr List16<5> kPoolA = {0, 2, 12, 13, 19, 20};
constexpr List16<8> kPoolB = {0, 1, 7, 8, 10, 11, 14, 16, 18};
constexpr List16<7> kPoolC = {0, 3, 4, 5, 6, 9, 15, 17};

constexpr const char* kClosingText = N_("Congratulations! You have completed this program.");
constexpr const char* kClosingHint = N_("Select from the menus at the top of the screen.");

// Takes a random entry out of list(1..count): the last entry moves into the gap.
template <std::size_t Size>
Int16 DrawFrom(std::array<Int16, Size>& list, Int16& count, RandomSource& random) {
  const auto i = static_cast<std::size_t>(RandomIndex(random, count));
  const Int16 drawn = list[i];
  // From 2, 12, 13, 19, 20 with i = 2, 12 is drawn, 20 takes its place and the count drops to 4.
  // The count must be at least 1 on entry.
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
    // The binary search needs chosen in ascending order. kept never passes i, so writing in place
    // cannot destroy an entry not yet read.
    if (std::binary_search(chosen.begin(), chosen.end(), int{list[i]})) list[static_cast<std::size_t>(++kept)] = list[i];
  }
  return kept;
}

void ShowClosingMessage(ExerciseContext& ctx) {
  const bool large = ctx.layout() == Layout::Large;
  const std::string closing(Tr(kClosingText));
  ctx.view.SetText(Control::lblErrorMess, large ? closing + '\r' + std::string(Tr(kClosingHint)) : closing);
  ctx.view.FrameMessage(true);
  ctx.view.Show(Control::lblErrorMess);
  ctx.state.ActionCode = kActionsEnded;
  ctx.Tell(ProgramFinished{});
}

}  // namespace

int RandomIndex(RandomSource& random, int count) {
  const double r = random.Next();
  const int i = 1 + static_cast<int>(std::floor(count * r));
  return std::clamp(i, 1, count);
}

void OfferButton(ExerciseView& view, Control button) {
  view.Show(button);
  view.defaultButton = button;
}

void ShowProblemStory(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  // The default captions come first, because SetUpProblem replaces them only where the problem has
  // its own.
  s.HAxisLabel = Tr(N_("time"));
  s.VAxisLabel = Tr(N_("speed"));
  SetUpProblem(s, s.ProblemNum);
  ctx.view.SetText(Control::lblStory, s.StoryText);
  ctx.view.Show(Control::lblStory);
  ShowAxisCaptions(ctx);
}

void RecordMiss(ExerciseState& s) {
  ++s.MissedCount;
  // Slot 1's shape equals the problem's number, so the stored value can later be drawn as
  // ProblemNum.
  s.MissedList[static_cast<std::size_t>(s.MissedCount)] = s.CurveShape[1];
}

void EndPass(ExerciseContext& ctx) {
  // Told before the branch, so PassEnded comes ahead of ProgramFinished.
  ctx.Tell(PassEnded{ctx.state.MissedCount});
  if (ctx.state.MissedCount > 0) {
    OfferButton(ctx.view, Control::btnReviewMissed);
  } else {
    ShowClosingMessage(ctx);
  }
}

void ResetPools(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.random.ReseedFromClock();
  s.ReviewCount = 0;
  s.MissedCount = 0;
  // Drawing and filtering change these arrays, so they are restored before KeepChosen runs.
  s.PoolA = kPoolA;
  s.PoolB = kPoolB;
  s.PoolC = kPoolC;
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

void BeginReviewPass(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.Hide(Control::btnReviewMissed);
  std::copy_n(s.MissedList.begin() + 1, s.MissedCount, s.ReviewList.begin() + 1);
  s.ReviewCount = s.MissedCount;
  s.MissedCount = 0;
}

}  // namespace curvata
