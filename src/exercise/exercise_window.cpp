#include "exercise/exercise_window.h"

#include <algorithm>

#include "exercise/graph_canvas.h"
#include "exercise/introduction.h"
#include "exercise/practice_flow.h"

namespace curvata {

ExerciseWindow::ExerciseWindow(Layout layout, double unitTwipsX, double unitTwipsY, RandomSource& random)
    : view_(layout, unitTwipsX, unitTwipsY), random_(random) {}

void ExerciseWindow::Load(DrawingSurface& surface, CaptionBox& vaxis, std::int16_t programMode) {
  if (IsLoaded()) return;
  view_.Reset();
  surface_ = &surface;
  vaxis_ = &vaxis;
  surface_->Clear();
  vaxis_->Clear();
  state_.ActionCode = programMode == 1 ? 12 : 0;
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
  return IsLoaded() && state_.AcceptAnswer != 0 && state_.ActionCode >= 0;
}

void ExerciseWindow::Act(std::int16_t code) {
  state_.ActionCode = code;
  StartPractice();
}

void ExerciseWindow::KeyPress(int charCode) {
  if (charCode < '1' || charCode > '3' || !NumberAnswerAllowed()) return;
  const int n = charCode - '0';
  Act(static_cast<std::int16_t>(state_.IntroMode == -1 ? n + 8 : n));
}

void ExerciseWindow::ClickNumber(Control array, int index) {
  if (!IsNumberLabel(array) || index < 1 || !Clickable(array, index) || !NumberAnswerAllowed()) return;
  Act(static_cast<std::int16_t>(state_.IntroMode == -1 ? index + 8 : index));
}

void ExerciseWindow::ClickTallerShorter(int index) {
  if (!Clickable(Control::btnTallerShorter, index) || state_.ActionCode < 0) return;
  Act(static_cast<std::int16_t>(6 + index));
}

void ExerciseWindow::ClickContinue() {
  if (!Clickable(Control::btnContinue, 0) || state_.ActionCode < 0) return;
  Act(8);
}

void ExerciseWindow::ClickNextProblem() {
  if (Clickable(Control::btnNextProblem, 0)) Act(4);
}

void ExerciseWindow::ClickReviewMissed() {
  if (Clickable(Control::btnReviewMissed, 0)) Act(5);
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
  return {state_, view_, *surface_, *vaxis_, random_, [this] { StartPractice(); }};
}

void ExerciseWindow::StartPractice() {
  if (!IsLoaded()) return;
  const std::int16_t code = state_.ActionCode;
  ExerciseContext ctx = Context();
  switch (code) {
    case 12:
      SetUpFrame(state_, layout());
      view_.caption = "Curvata -- Introduction";
      state_.IntroMode = -1;
      StartIntroduction(ctx);
      break;
    case 0:
      SetUpFrame(state_, layout());
      state_.IntroMode = 0;
      view_.caption = "Curvata -- Practice Problems";
      StartPracticeProblems(ctx);
      break;
    case 1:
    case 2:
    case 3:
      JudgeAnswer(ctx, code);
      break;
    case 4:
      ChooseNextProblem(ctx);
      break;
    case 5:
      StartReview(ctx);
      break;
    case 6:
    case 7:
      AnswerTallerShorter(ctx, code - 6);
      break;
    case 8:
      if (state_.IntroStep >= 1 && state_.IntroStep <= 7) ContinueIntroduction(ctx);
      break;
    case 9:
    case 10:
    case 11:
      if (state_.IntroQuestion >= 1 && state_.IntroQuestion <= 5) {
        state_.Chosen = static_cast<std::int16_t>(code - 8);
        AnswerIntroQuestion(ctx);
      }
      break;
    default:  // -1 after the closing message, and anything unknown
      break;
  }
}

}  // namespace curvata
