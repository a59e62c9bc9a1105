// The introduction's branches called directly, where a test needs a state the
// lesson itself never reaches: a message frame switched off before a message.
#include <optional>

#include <gtest/gtest.h>

#include "exercise/graph/graph_canvas.h"
#include "exercise/introduction/introduction.h"
#include "exercise/state/action_codes.h"
#include "support/context_bench.h"
#include "support/layout_name.h"

namespace curvata::testing {
namespace {

using C = Control;

// Calls the introduction's answer and continue functions on a bare context, with the state fields
// they read set by hand instead of by playing the lesson. One test runs a table of inputs and
// compares the message frame before and after. The other replaces the practice callback to look at
// the state at the moment of the hand-over. A fresh Branches is built for each run, so nothing
// carries over, and its callback holds the object's own address, so a copy would go on counting in
// the original.
struct Branches : ContextBench<> {
  explicit Branches(Layout layout)
      : ContextBench({layout, 15, 15}, RecordingSurface(), [this] { ++practiceStarts; }) {
    SetUpFrame(state, layout);
  }

  int practiceStarts = 0;
};

enum class Input { Taller, Shorter, Answer, Continue };

// One row of the table. Taller and Shorter use neither number nor chosen, and Continue ignores
// chosen.
struct FrameCase {
  Input input;
  int number;  // the question answered or the step continued to
  int chosen;
  // An empty value differs from false: empty expects the earlier frame to survive, false expects
  // it to be switched off.
  std::optional<bool> frame;  // the small layout's frame afterwards; empty: left as it was
};

void Perform(Branches& b, const FrameCase& c) {
  switch (c.input) {
    case Input::Taller: AnswerTallerShorter(b.ctx, 0); break;
    case Input::Shorter: AnswerTallerShorter(b.ctx, 1); break;
    case Input::Answer:
      // The question and the pick must be in the state before the call, because the context is the
      // function's only argument.
      b.state.IntroQuestion = static_cast<Int16>(c.number);
      b.state.Chosen = static_cast<Int16>(c.chosen);
      AnswerIntroQuestion(b.ctx);
      break;
    case Input::Continue:
      b.state.IntroStep = static_cast<Int16>(c.number);
      ContinueIntroduction(b.ctx);
      break;
  }
}

TEST(IntroductionFrame, SwitchesTheSmallLayoutsFrameWithItsMessages) {
  const FrameCase cases[] = {
      {Input::Taller, 0, 0, true},       {Input::Shorter, 0, 0, true},
      {Input::Answer, 1, 2, true},       {Input::Answer, 1, 1, true},
      {Input::Answer, 2, 1, true},       {Input::Answer, 2, 3, std::nullopt},
      {Input::Answer, 3, 2, true},       {Input::Answer, 3, 3, false},
      {Input::Answer, 4, 3, true},       {Input::Answer, 4, 2, true},
      {Input::Answer, 5, 2, true},       {Input::Answer, 5, 1, true},
      {Input::Continue, 1, 0, std::nullopt}, {Input::Continue, 2, 0, std::nullopt},
      {Input::Continue, 3, 0, std::nullopt}, {Input::Continue, 4, 0, std::nullopt},
      {Input::Continue, 5, 0, std::nullopt}, {Input::Continue, 6, 0, std::nullopt},
      {Input::Continue, 7, 0, std::nullopt},
  };
  for (const Layout layout : {Layout::Large, Layout::Small}) {
    for (const FrameCase& c : cases) {
      // Both starting values are needed: with one alone, a branch that leaves the frame as it was
      // could not be told from one that sets it to that same value.
      for (const bool before : {false, true}) {
        SCOPED_TRACE(::testing::Message() << Name(layout) << ", input "
                                          << static_cast<int>(c.input) << ", number " << c.number << ", chosen "
                                          << c.chosen << ", frame before " << before);
        Branches b(layout);
        b.view(C::lblErrorMess).border = before;
        Perform(b, c);
        // The condition asks whether frame holds a value, not whether that value is true. For
        // question 3 with pick 3 and the frame on before, the small layout expects false and the
        // large one still expects true.
        const bool expected = layout == Layout::Small && c.frame ? *c.frame : before;
        EXPECT_EQ(b.view(C::lblErrorMess).border, expected);
      }
    }
  }
}

TEST(IntroductionHandOver, LeavesTheLessonBeforePracticeStarts) {
  Branches b(Layout::Large);
  // The lesson's controls are shown first, so that finding them hidden later proves the hand-over
  // hid them.
  for (C c : {C::lblErrorMess, C::btnContinue, C::lblStoryIntro}) b.view.Show(c);
  for (int n = 1; n <= 3; ++n) {
    b.view.Show(C::lblIntGRAnsCk, n);
    b.view.Show(C::lblIntAnsClick, n);
  }
  b.state.IntroMode = -1;
  b.state.ActionCode = kContinue;
  b.state.IntroStep = 7;
  bool lessonGone = false;
  b.ctx.startPractice = [&] {
    ++b.practiceStarts;
    // Sampled inside the callback, since a check after ContinueIntroduction returns could not tell
    // whether the lesson was cleared before practice started or after it.
    lessonGone = b.state.IntroMode == 0 && b.state.ActionCode == 0 && !b.view(C::lblStoryIntro).visible &&
                 !b.view(C::btnContinue).visible && !b.view(C::lblErrorMess).visible;
    for (int n = 1; n <= 3; ++n) {
      lessonGone = lessonGone && !b.view(C::lblIntGRAnsCk, n).visible && !b.view(C::lblIntAnsClick, n).visible &&
                   !b.view(C::lblIntAnsClick, n).enabled;
    }
  };
  ContinueIntroduction(b.ctx);
  EXPECT_EQ(b.practiceStarts, 1);
  EXPECT_TRUE(lessonGone);
}

}  // namespace
}  // namespace curvata::testing
