#pragma once
// A loaded practice window on recording surfaces, with the moves of a student.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "exercise/practice/practice_flow.h"
#include "exercise/state/action_codes.h"
#include "exercise/window/exercise_window.h"
#include "support/context_bench.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "support/window_snapshot.h"
#include "ui/seeded_random.h"

namespace curvata::testing {

class PracticeWindow {
 public:
  // `problems`: the chosen set; empty: all twenty.
  explicit PracticeWindow(RandomSource& random, Layout layout = Layout::Large, std::vector<int> problems = {})
      : window(layout, DrawingUnitTwipsX(layout, kLargeScreen), DrawingUnitTwipsY(layout, kLargeScreen), random) {
    window.ChooseProblems(std::move(problems));
    window.Load(surface, vaxis, 2);
  }

  const ExerciseState& State() const { return window.State(); }
  const ExerciseView& View() const { return window.View(); }
  int NumberOfSlot(int slot) const { return State().GraphNumber[static_cast<std::size_t>(slot)]; }
  const std::string& Message() const { return View()(Control::lblErrorMess).text; }
  bool Visible(Control control, int index = 0) const { return View()(control, index).visible; }
  Snapshot Take() const { return SnapshotOf(window, surface); }

  void Pick(int number) { window.KeyPress('0' + number); }
  // Answers the problem on screen, first with `misses` wrong picks; returns the problem's number.
  int Solve(int misses = 0) {
    const int problem = State().ProblemNum;
    for (int i = 0; i < misses; ++i) Pick(NumberOfSlot(2 + i % 2));
    Pick(NumberOfSlot(1));
    return problem;
  }

  // Plays until the closing message. `onProblem` sees each problem on screen and
  // returns how many wrong picks to make before the right one. Returns the problems shown.
  std::vector<int> PlayToEnd(const std::function<int(PracticeWindow&)>& onProblem) {
    std::vector<int> shown;
    while (State().ActionCode != kActionsEnded) {
      if (State().AcceptAnswer != -1 || shown.size() > 200) {
        ADD_FAILURE() << "no problem waits for an answer after " << shown.size() << " problems";
        break;
      }
      shown.push_back(Solve(onProblem(*this)));
      window.PressDefaultButton();
    }
    return shown;
  }

  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  ExerciseWindow window;
};

// The flow's steps on bare fields; the random source plays zeros, which number the slots 1, 3, 2.
struct FlowBench : ContextBench<> {
  FlowBench() : ContextBench({Layout::Large, 15.0, 15.0}) {}
  // Presents `problem` as the only one left.
  void Present(int problem) {
    state.PoolA[1] = static_cast<Int16>(problem);
    state.PoolCountA = 1;
    ChooseNextProblem(ctx);
  }
};

}  // namespace curvata::testing
