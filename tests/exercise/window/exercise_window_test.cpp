/*
 * Drives an ExerciseWindow through its input handlers (keys, clicks by control and index, the
 * default button) and checks what reaches its state and its view. The fixture supplies a recording
 * surface, a recording caption box and a scripted random source, and its tests run once per
 * layout. Many tests force a known state, put the marker 99 in ActionCode, send an input and read
 * the code back, so a changed code shows that a handler acted. Load does nothing on a window that
 * is already loaded, so loops that load in each pass also unload in it.
 */
#include "exercise/window/exercise_window.h"

#include <gtest/gtest.h>

#include "exercise/state/action_codes.h"
#include "exercise/view/control_names.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"

namespace curvata {
namespace {

// The names stand for the codes of the window's action table, which the tests below use by name.
TEST(ActionCodes, NameTheTableCodes) {
  // The numbers are written out so that renumbering a constant fails here. They run from -1 to 12
  // without a gap, which leaves 99 free as the marker that the window tests use for "no code
  // written".
  const std::pair<std::int16_t, int> codes[] = {
      {kStartIntroduction, 12}, {kStartPracticeProblems, 0}, {kActionsEnded, -1}, {kPickGraph1, 1},
      {kPickGraph2, 2},         {kPickGraph3, 3},            {kNextProblem, 4},   {kReviewMissed, 5},
      {kPickTaller, 6},         {kPickShorter, 7},           {kContinue, 8},      {kPickPart1, 9},
      {kPickPart2, 10},         {kPickPart3, 11}};
  for (const auto& [name, code] : codes) EXPECT_EQ(name, code);
  // The first argument chooses between graphs and parts: for n = 2, false gives 2 (kPickGraph2)
  // and true gives 10 (kPickPart2).
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(PickCode(false, n), n);
    EXPECT_EQ(PickCode(true, n), n + 8);
  }
}

using testing::RecordingCaptionBox;
using testing::RecordingSurface;
using testing::ScriptedRandom;
using testing::LessonText;

class ExerciseWindowTest : public ::testing::TestWithParam<Layout> {
 protected:
  // The two 15s are the drawing unit in twips across and down, the same for both layouts here.
  ExerciseWindowTest() : window_(GetParam(), 15, 15, random_) {}

  // A loaded window waiting in a state the test sets by hand, with no branch to run:
  // IntroStep and IntroQuestion 0 make the introduction's branches return at once.
  void LoadIdle(std::int16_t introMode, std::int16_t accept) {
    // Must come before the assignments below, because Load sets state fields itself: program 1
    // sets IntroMode to -1, whatever mode the test asks for.
    window_.Load(surface_, vaxis_, 1);
    ExerciseState& s = window_.State();
    s.IntroStep = 0;
    s.IntroQuestion = 0;
    s.IntroMode = introMode;
    // -1 means an answer is awaited; with 0 the number keys are ignored.
    s.AcceptAnswer = accept;
    s.ActionCode = 99;  // no branch: shows whether a handler wrote a code
  }

  ScriptedRandom random_;
  RecordingSurface surface_;
  RecordingCaptionBox vaxis_;
  // Declared last, so it is built after the random source its constructor takes, and destroyed
  // before the surface and caption box that Load receives.
  ExerciseWindow window_;
};

TEST_P(ExerciseWindowTest, NumberKeysGiveTheirCodeInEachMode) {
  struct Case {
    int key;
    std::int16_t introMode;
    std::int16_t code;  // 99: ignored
  };
  // The key '2' shows what the mode changes: modes 0 and 1 give 2, mode -1 gives 10. '0' and '4'
  // are the digits just outside the accepted 1 to 3.
  for (const Case& c : {Case{'1', 0, kPickGraph1}, Case{'2', 0, kPickGraph2}, Case{'3', 0, kPickGraph3},
                        Case{'2', -1, kPickPart2}, Case{'3', -1, kPickPart3}, Case{'0', 0, 99}, Case{'4', -1, 99},
                        Case{'a', 0, 99}, Case{13, 0, 99}, Case{'2', 1, kPickGraph2}}) {
    LoadIdle(c.introMode, -1);
    window_.KeyPress(c.key);
    EXPECT_EQ(window_.State().ActionCode, c.code) << "key " << c.key << " mode " << c.introMode;
    window_.Unload();
  }
}

TEST_P(ExerciseWindowTest, NumberInputNeedsAnAnswerAwaitedAndNoClosingMessage) {
  LoadIdle(0, 0);
  window_.KeyPress('2');
  EXPECT_EQ(window_.State().ActionCode, 99);

  // An answer is awaited from here on, so only the kActionsEnded code can hold the key back. The
  // key must leave that code in place rather than write kPickGraph2 over it.
  window_.State().ActionCode = kActionsEnded;
  window_.State().AcceptAnswer = -1;
  window_.KeyPress('2');
  EXPECT_EQ(window_.State().ActionCode, kActionsEnded);
}

TEST_P(ExerciseWindowTest, ClicksOnEveryNumberArrayAnswerLikeTheKey) {
  for (Control array : kNumberLabelArrays) {
    for (std::int16_t mode : {std::int16_t{0}, std::int16_t{-1}}) {
      LoadIdle(mode, -1);
      // Loading leaves these labels hidden, so the click is dropped even though an answer is
      // awaited.
      window_.ClickNumber(array, 3);
      EXPECT_EQ(window_.State().ActionCode, 99) << "hidden labels cannot be clicked";
      // Make the label clickable as the program would before asking.
      const_cast<ExerciseView&>(window_.View()).Show(array, 3);
      window_.ClickNumber(array, 3);
      // The same label gives 11 in mode -1 and 3 in mode 0, as the key '3' would.
      EXPECT_EQ(window_.State().ActionCode, mode == -1 ? kPickPart3 : kPickGraph3);
      window_.Unload();
    }
  }
}

TEST_P(ExerciseWindowTest, OutOfRangeElementsAndOtherControlsAreIgnored) {
  LoadIdle(0, -1);
  // The answers are elements 1 to 3, and Taller and Shorter are 0 and 1. One check after the five
  // calls is enough, since any code written would replace the 99.
  window_.ClickNumber(Control::lblAnsClick, 0);
  window_.ClickNumber(Control::lblAnsClick, 4);
  window_.ClickNumber(Control::lblAnsClick, -7);
  window_.ClickNumber(Control::lblStory, 1);
  window_.ClickTallerShorter(2);
  EXPECT_EQ(window_.State().ActionCode, 99);
}

TEST_P(ExerciseWindowTest, IntroductionButtonsActOnlyWhileVisibleAndNotAfterTheEnd) {
  LoadIdle(-1, 0);
  // View() gives read-only access. The cast lets the test set visibility directly, without playing
  // the program up to the point where the button appears.
  auto& view = const_cast<ExerciseView&>(window_.View());
  struct Case {
    Control control;
    int index;
    std::int16_t code;
  };
  for (const Case& c : {Case{Control::btnContinue, 0, kContinue}, Case{Control::btnTallerShorter, 0, kPickTaller},
                        Case{Control::btnTallerShorter, 1, kPickShorter}}) {
    auto click = [&] {
      if (c.control == Control::btnContinue) {
        window_.ClickContinue();
      } else {
        window_.ClickTallerShorter(c.index);
      }
    };
    // Each pass ends with kActionsEnded in the field, which would block the next button, so the
    // marker is put back first.
    window_.State().ActionCode = 99;
    view.Hide(c.control, c.index);
    click();
    EXPECT_EQ(window_.State().ActionCode, 99) << "hidden " << c.code;
    view.Show(c.control, c.index);
    click();
    EXPECT_EQ(window_.State().ActionCode, c.code);
    // The button is still visible here, so the code alone must stop the click.
    window_.State().ActionCode = kActionsEnded;
    click();
    EXPECT_EQ(window_.State().ActionCode, kActionsEnded) << "after the closing message " << c.code;
    view.Hide(c.control, c.index);
  }
}

// The practice buttons are guarded only by being visible. With every list empty
// both reach the end of practice, which shows the closing message.
TEST_P(ExerciseWindowTest, PracticeButtonsActWheneverVisible) {
  for (Control button : {Control::btnNextProblem, Control::btnReviewMissed}) {
    LoadIdle(0, 0);
    auto& view = const_cast<ExerciseView&>(window_.View());
    // Replaces what Load put in the state, so it has to follow LoadIdle. It leaves the lists
    // empty, and the first click ends the practice.
    window_.State() = ExerciseState{};
    // This code stops Continue, Taller and Shorter, but must not stop the practice buttons.
    window_.State().ActionCode = kActionsEnded;
    auto click = [&] { button == Control::btnNextProblem ? window_.ClickNextProblem() : window_.ClickReviewMissed(); };
    click();
    EXPECT_FALSE(view(Control::lblErrorMess).visible) << "a hidden button does nothing";
    view.Show(button);
    click();
    EXPECT_TRUE(view(Control::lblErrorMess).visible);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the text and leaves the rest open.
    EXPECT_EQ(view(Control::lblErrorMess).text.rfind("Congratulations!", 0), 0u);
    window_.Unload();
  }
}

TEST_P(ExerciseWindowTest, EnterPressesOnlyAVisibleDefaultButton) {
  LoadIdle(-1, 0);
  auto& view = const_cast<ExerciseView&>(window_.View());
  // Continue is the default button even while hidden, so being the default is not enough for Enter
  // to press it. The false result tells the caller that the key was not used.
  EXPECT_EQ(view.defaultButton, Control::btnContinue);
  EXPECT_FALSE(window_.PressDefaultButton());
  EXPECT_EQ(window_.State().ActionCode, 99);
  view.Show(Control::btnContinue);
  EXPECT_TRUE(window_.PressDefaultButton());
  EXPECT_EQ(window_.State().ActionCode, kContinue);
}

TEST_P(ExerciseWindowTest, LoadStartsTheChosenProgramOnceAndUnloadKeepsTheFields) {
  window_.Load(surface_, vaxis_, 1);
  EXPECT_EQ(window_.View().caption, LessonText("/captions/introduction"));
  EXPECT_EQ(window_.State().IntroMode, -1);
  EXPECT_EQ(window_.State().OriginX, GetParam() == Layout::Large ? 96 : 136);

  // A marker: if the second Load ran or Unload cleared the state, 42 would be lost.
  window_.State().Tries = 42;
  window_.Load(surface_, vaxis_, 2);  // already loaded: nothing happens
  EXPECT_EQ(window_.View().caption, LessonText("/captions/introduction"));
  EXPECT_EQ(window_.State().IntroMode, -1);

  window_.Unload();
  EXPECT_FALSE(window_.IsLoaded());
  EXPECT_EQ(window_.State().Tries, 42);
  window_.KeyPress('1');  // no controls: nothing to act on
  window_.ClickNextProblem();
  EXPECT_EQ(window_.State().Tries, 42);

  RecordingSurface fresh;
  // After Unload the window accepts a new program, and a different surface with it.
  window_.Load(fresh, vaxis_, 2);
  EXPECT_EQ(window_.View().caption, LessonText("/captions/practice"));
  EXPECT_EQ(window_.State().IntroMode, 0);
}

TEST_P(ExerciseWindowTest, LoadingResetsTheControlsToTheFormData) {
  window_.Load(surface_, vaxis_, 1);
  window_.Unload();
  window_.Load(surface_, vaxis_, 2);
  window_.Unload();
  // Changes the view while the window is unloaded, so the next Load has to undo it.
  const_cast<ExerciseView&>(window_.View()).Show(Control::btnReviewMissed);
  window_.Load(surface_, vaxis_, 1);
  EXPECT_FALSE(window_.View()(Control::btnReviewMissed).visible);
  EXPECT_FALSE(window_.View()(Control::lblAnsClick, 0).enabled);
  EXPECT_TRUE(window_.View()(Control::lblHaxis).visible);
}

// Every front end hands a click back by control and index; the window decides what it runs.
TEST_P(ExerciseWindowTest, AClickByControlAndIndexRunsWhatThatControlRuns) {
  struct Case {
    Control control;
    int index;
    std::int16_t introMode;
    std::int16_t code;  // 99: nothing runs
  };
  // The expected code follows from both index and mode: lblIntAnsClick 1 in mode -1 gives 9,
  // kPickPart1. The rows with 99 cover placeholder 0, controls that run nothing and indexes out of
  // range.
  const Case cases[] = {
      {Control::lblAnsClick, 2, 0, kPickGraph2},      {Control::lblGRAnsClick, 3, 0, kPickGraph3},
      {Control::lblIntAnsClick, 1, -1, kPickPart1},   {Control::lblIntGRAnsCk, 2, -1, kPickPart2},
      {Control::btnTallerShorter, 0, -1, kPickTaller}, {Control::btnTallerShorter, 1, -1, kPickShorter},
      {Control::btnContinue, 0, -1, kContinue},       {Control::lblAnsClick, 0, 0, 99},
      {Control::lblStory, 0, 0, 99},                  {Control::picVaxis, 0, 0, 99},
      {Control::lblNo, 1, 0, 99},                     {Control::lblAnsClick, 4, 0, 99},
      {Control::btnTallerShorter, -1, -1, 99},
  };
  for (const Case& c : cases) {
    LoadIdle(c.introMode, -1);
    auto& view = const_cast<ExerciseView&>(window_.View());
    // Show is called only for elements that exist, so the row with -1 is clicked without it.
    // Element 0 of lblAnsClick is shown here and must still run nothing.
    if (c.index >= 0 && c.index < ElementCount(c.control)) view.Show(c.control, c.index);
    window_.Click(c.control, c.index);
    EXPECT_EQ(window_.State().ActionCode, c.code) << ControlName(c.control) << "(" << c.index << ")";
    window_.Unload();
  }
  // The practice buttons reach the end of a practice with every list empty: the closing message.
  for (Control button : {Control::btnNextProblem, Control::btnReviewMissed}) {
    LoadIdle(0, 0);
    window_.State() = ExerciseState{};
    const_cast<ExerciseView&>(window_.View()).Show(button);
    window_.Click(button, 0);
    EXPECT_TRUE(window_.View()(Control::lblErrorMess).visible) << ControlName(button);
    window_.Unload();
  }
}

// A default button that appears takes the focus once; a focus on a control that is gone or
// disabled goes back to the window; otherwise it stays.
TEST_P(ExerciseWindowTest, FocusGoesToADefaultButtonThatAppearsOrBackFromAControlThatWent) {
  window_.Load(surface_, vaxis_, 1);  // the first graph: Taller and Shorter, no button
  const std::pair<Control, int> taller{Control::btnTallerShorter, 0};
  // The calls in this test build on one another. The answer depends on whether the default button
  // has just appeared as well as on the focus passed in, so their order matters.
  EXPECT_EQ(window_.FocusAfterInput(std::nullopt), FocusMove::Stay);
  EXPECT_EQ(window_.FocusAfterInput(taller), FocusMove::Stay);
  window_.Click(Control::btnTallerShorter, 0);  // Continue appears
  EXPECT_EQ(window_.FocusAfterInput(taller), FocusMove::ToDefaultButton);
  window_.KeyPress('7');  // ignored: Continue was already there
  // Same focus and same visible button as two steps earlier, but a different answer: the focus is
  // moved once, so a user who moves it away keeps it there.
  EXPECT_EQ(window_.FocusAfterInput(taller), FocusMove::Stay);
  window_.Click(Control::btnContinue, 0);  // three graphs: the options and Continue go
  EXPECT_EQ(window_.FocusAfterInput(std::pair{Control::btnContinue, 0}), FocusMove::ToWindow);
  EXPECT_EQ(window_.FocusAfterInput(taller), FocusMove::ToWindow);
  EXPECT_EQ(window_.FocusAfterInput(std::pair{Control::lblAnsClick, 1}), FocusMove::Stay);
  EXPECT_EQ(window_.FocusAfterInput(std::pair{Control::lblAnsClick, 0}), FocusMove::ToWindow)
      << "a placeholder is never shown";
}

TEST_P(ExerciseWindowTest, TheGraphIsNamedAfterItsAxesOnceBothHaveWords) {
  window_.Load(surface_, vaxis_, 1);
  EXPECT_EQ(window_.GraphName(), "Graph of height against time");
  auto& view = const_cast<ExerciseView&>(window_.View());
  // One empty axis label is enough to fall back to the plain name.
  view.SetText(Control::lblHaxis, "");
  EXPECT_EQ(window_.GraphName(), "Graph");
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, ExerciseWindowTest, ::testing::Values(Layout::Large, Layout::Small));

}  // namespace
}  // namespace curvata
