/*
 * Turns the student's clicks and keys into action codes and carries out the reaction to each one.
 * A handler first checks that its control can be used, then passes a code to Act, which stores it
 * in the state and runs StartPractice, whose switch hands over to the introduction or the
 * practice. The view, the state and the two surfaces reach those functions in a context, which
 * also carries a callback into StartPractice, so that a step can start another action itself.
 * Without surfaces nothing runs.
 */
#include "exercise/exercise_window.h"

#include <algorithm>

#include "exercise/action_codes.h"
#include "exercise/graph_canvas.h"
#include "exercise/introduction.h"
#include "exercise/practice_flow.h"

namespace curvata {

ExerciseWindow::ExerciseWindow(Layout layout, double unitTwipsX, double unitTwipsY, RandomSource& random)
    : view_(layout, unitTwipsX, unitTwipsY), random_(random) {}

void ExerciseWindow::Load(DrawingSurface& surface, CaptionBox& vaxis, std::int16_t programMode) {
  if (IsLoaded()) return;
  view_.Reset();
  // The surfaces must be set before StartPractice, which returns at once while the window counts
  // as unloaded.
  surface_ = &surface;
  vaxis_ = &vaxis;
  surface_->Clear();
  vaxis_->Clear();
  state_.ActionCode = programMode == 1 ? kStartIntroduction : kStartPracticeProblems;
  StartPractice();
}

void ExerciseWindow::Unload() {
  surface_ = nullptr;
  vaxis_ = nullptr;
}

bool ExerciseWindow::Clickable(Control control, int index) const {
  if (!IsLoaded() || index < 0 || index >= ElementCount(control)) return false;
  const ControlState& c = view_(control, index);
  return c.visible && c.enabled;
}

bool ExerciseWindow::NumberAnswerAllowed() const {
  // Pressing a number counts only while a question is open (AcceptAnswer nonzero) and the last
  // action code is not negative.
  return IsLoaded() && state_.AcceptAnswer != 0 && state_.ActionCode >= 0;
}

void ExerciseWindow::Act(std::int16_t code) {
  state_.ActionCode = code;
  StartPractice();
}

void ExerciseWindow::KeyPress(int charCode) {
  if (charCode < '1' || charCode > '3' || !NumberAnswerAllowed()) return;
  // The character's distance from '0' is the number picked: '2' gives 2. IntroMode decides whether
  // PickCode treats it as a lesson answer or a practice answer.
  Act(PickCode(state_.IntroMode == -1, charCode - '0'));
}

void ExerciseWindow::ClickNumber(Control array, int index) {
  if (!IsNumberLabel(array) || index < 1 || !Clickable(array, index) || !NumberAnswerAllowed()) return;
  Act(PickCode(state_.IntroMode == -1, index));
}

void ExerciseWindow::ClickTallerShorter(int index) {
  if (!Clickable(Control::btnTallerShorter, index) || state_.ActionCode < 0) return;
  // Index 0 is taller and 1 is shorter, so kPickShorter must stay one above kPickTaller;
  // StartPractice subtracts to get the index back.
  Act(static_cast<std::int16_t>(kPickTaller + index));
}

void ExerciseWindow::ClickContinue() {
  if (!Clickable(Control::btnContinue, 0) || state_.ActionCode < 0) return;
  Act(kContinue);
}

void ExerciseWindow::ClickNextProblem() {
  if (Clickable(Control::btnNextProblem, 0)) Act(kNextProblem);
}

void ExerciseWindow::ClickReviewMissed() {
  if (Clickable(Control::btnReviewMissed, 0)) Act(kReviewMissed);
}

bool ExerciseWindow::PressDefaultButton() {
  if (!Clickable(view_.defaultButton, 0)) return false;
  switch (view_.defaultButton) {
    case Control::btnContinue: ClickContinue(); break;
    case Control::btnNextProblem: ClickNextProblem(); break;
    case Control::btnReviewMissed: ClickReviewMissed(); break;
    default: return false;
  }
  return true;
}

ExerciseContext ExerciseWindow::Context() {
  // This dereferences both surface pointers, so it may be called only while loaded.
  return {state_, view_, *surface_, *vaxis_, random_, [this] { StartPractice(); }};
}

void ExerciseWindow::StartPractice() {
  if (!IsLoaded()) return;
  // The code is copied because a branch may change ActionCode and re-enter StartPractice, as the
  // lesson's last step does.
  const std::int16_t code = state_.ActionCode;
  ExerciseContext ctx = Context();
  switch (code) {
    case kStartIntroduction:
      SetUpFrame(state_, layout());
      view_.caption = "Curvata -- Introduction";
      state_.IntroMode = -1;
      StartIntroduction(ctx);
      break;
    case kStartPracticeProblems:
      SetUpFrame(state_, layout());
      state_.IntroMode = 0;
      view_.caption = "Curvata -- Practice Problems";
      StartPracticeProblems(ctx);
      break;
    case kPickGraph1:
    case kPickGraph2:
    case kPickGraph3:
      JudgeAnswer(ctx, code);
      break;
    case kNextProblem:
      ChooseNextProblem(ctx);
      break;
    case kReviewMissed:
      StartReview(ctx);
      break;
    case kPickTaller:
    case kPickShorter:
      AnswerTallerShorter(ctx, code - kPickTaller);
      break;
    case kContinue:
      if (state_.IntroStep >= 1 && state_.IntroStep <= 7) ContinueIntroduction(ctx);
      break;
    case kPickPart1:
    case kPickPart2:
    case kPickPart3:
      if (state_.IntroQuestion >= 1 && state_.IntroQuestion <= 5) {
        // Picks are numbered from 1: kPickPart1 gives 1 - 1 + 1 style arithmetic, that is code -
        // kPickPart1 + 1 = 1 for the first part.
        state_.Chosen = static_cast<std::int16_t>(code - kPickPart1 + 1);
        AnswerIntroQuestion(ctx);
      }
      break;
    default:  // kActionsEnded, and anything unknown
      break;
  }
}

}  // namespace curvata
