/*
 * Takes the student's input and turns it into actions of the running program. Clicks and keys
 * first pass BeginInput, which notes the buttons on show, and then the checks on what may be
 * pressed; what remains becomes an action code that StartPractice dispatches. Pointer, pen and
 * sketch input skip the codes and go straight to the sketch functions through SketchInput. The
 * actions share the state, view and sketch kept here, and need the surfaces given to Load. After
 * an input, FocusAfterInput compares the view with what BeginInput noted.
 */
#include "exercise/window/exercise_window.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "exercise/graph/graph_canvas.h"
#include "exercise/introduction/introduction.h"
#include "exercise/practice/practice_flow.h"
#include "exercise/state/action_codes.h"
#include "exercise/state/program.h"
#include "ui/catalogue.h"

namespace curvata {

ExerciseWindow::ExerciseWindow(Layout layout, double unitTwipsX, double unitTwipsY, RandomSource& random)
    : view_(layout, unitTwipsX, unitTwipsY), random_(random) {}

namespace {

// The buttons that can be the default button, in the order buttonsShownBefore_ keeps them.
constexpr Control kDefaultButtons[] = {Control::btnContinue, Control::btnNextProblem, Control::btnReviewMissed,
                                       Control::btnCheck, Control::btnNextStory};

}  // namespace

// Must run before the input changes the view; a later call would note the new buttons as old ones,
// and the focus would not move to them.
void ExerciseWindow::BeginInput() {
  static_assert(std::size(kDefaultButtons) == std::tuple_size_v<decltype(buttonsShownBefore_)>);
  for (std::size_t i = 0; i < std::size(kDefaultButtons); ++i) {
    buttonsShownBefore_[i] = view_(kDefaultButtons[i]).visible;
  }
}

FocusMove ExerciseWindow::FocusAfterInput(std::optional<std::pair<Control, int>> focused) const {
  const auto at = std::find(std::begin(kDefaultButtons), std::end(kDefaultButtons), view_.defaultButton);
  const bool shownBefore = at != std::end(kDefaultButtons) && buttonsShownBefore_[at - std::begin(kDefaultButtons)];
  // A default button that has just appeared wins even when the focused control has also gone. One
  // that was already on show leaves the focus alone, so the student is not pulled back to it at
  // each input.
  if (view_(view_.defaultButton).visible && !shownBefore) return FocusMove::ToDefaultButton;
  if (focused && (!view_(focused->first, focused->second).visible || !view_(focused->first, focused->second).enabled)) {
    return FocusMove::ToWindow;
  }
  return FocusMove::Stay;
}

std::string ExerciseWindow::GraphName() const {
  const std::string& vertical = view_(Control::picVaxis).text;
  const std::string& horizontal = view_(Control::lblHaxis).text;
  if (vertical.empty() || horizontal.empty()) return std::string(Tr(N_("Graph")));
  // Translators: the graph's name for screen readers; {up} and {across} are its axes' captions.
  return Tr(N_("Graph of {up} against {across}"), {{"up", vertical}, {"across", horizontal}});
}

// The window keeps plain pointers to the surface and the caption box, so both must live until
// Unload. A second Load before that changes nothing.
void ExerciseWindow::Load(DrawingSurface& surface, CaptionBox& vaxis, std::int16_t programMode) {
  if (IsLoaded()) return;
  // A caller that never takes the events keeps only those of the program on screen.
  events_.clear();
  view_.Reset();
  // Noted after the reset and before the program starts, so a default button shown by the start
  // counts as new and can take the focus.
  BeginInput();
  surface_ = &surface;
  vaxis_ = &vaxis;
  surface_->Clear();
  vaxis_->Clear();
  switch (static_cast<Program>(programMode)) {
    case Program::Introduction: state_.ActionCode = kStartIntroduction; break;
    case Program::Draw: state_.ActionCode = kStartDrawStories; break;
    // An unknown mode starts the practice problems.
    default: state_.ActionCode = kStartPracticeProblems; break;
  }
  StartPractice();
}

// Drops only the surfaces; the state and the view stay as they were until the next Load.
void ExerciseWindow::Unload() {
  surface_ = nullptr;
  vaxis_ = nullptr;
}

bool ExerciseWindow::Clickable(Control control, int index) const {
  // The range is checked before the view is asked for the element.
  if (!IsLoaded() || index < 0 || index >= ElementCount(control)) return false;
  const ControlState& c = view_(control, index);
  return c.visible && c.enabled;
}

bool ExerciseWindow::NumberAnswerAllowed() const {
  return IsLoaded() && state_.AcceptAnswer != 0 && state_.ActionCode >= 0;
}

// The code stays in the state after the action unless the action changes it, and a negative one
// there blocks number answers, Continue and the taller or shorter choice.
void ExerciseWindow::Act(std::int16_t code) {
  state_.ActionCode = code;
  StartPractice();
}

void ExerciseWindow::KeyPress(int charCode) {
  BeginInput();
  if (state_.DrawMode != 0) {
    // D says the sketch so far.
    if (IsLoaded() && (charCode == 'd' || charCode == 'D')) {
      ExerciseContext ctx = Context();
      ReadSketch(ctx, sketch_);
    }
    // While drawing, the digits answer nothing.
    return;
  }
  if (charCode < '1' || charCode > '3' || !NumberAnswerAllowed()) return;
  // The key '2' less '0' is 2, the same index a click on label 2 passes, so key and click give the
  // same code.
  Act(PickCode(state_.IntroMode == -1, charCode - '0'));
}

// The branches call BeginInput themselves, so it is not called here for all of them.
void ExerciseWindow::Click(Control control, int index) {
  if (index < 0 || index >= ElementCount(control)) return;
  switch (SpecOf(control, index).press) {
    case Press::Number: ClickNumber(control, index); break;
    case Press::Option: ClickTallerShorter(index); break;
    case Press::Button: PressButton(control); break;
    case Press::None: BeginInput(); break;
  }
}

void ExerciseWindow::PressButton(Control button) {
  switch (button) {
    case Control::btnContinue: ClickContinue(); break;
    case Control::btnNextProblem: ClickNextProblem(); break;
    case Control::btnReviewMissed: ClickReviewMissed(); break;
    case Control::btnCheck:
    case Control::btnClear:
    case Control::btnNextStory:
      BeginInput();
      if (Clickable(button, 0)) {
        Act(button == Control::btnCheck ? kCheckSketch : button == Control::btnClear ? kClearSketch : kNextStory);
      }
      break;
    case Control::btnWatch:
    case Control::btnWatchStory:
      BeginInput();
      if (!Clickable(button, 0)) break;
      // If two offers name the same button, the later one is taken; if none does, an earlier
      // request stays as it is.
      for (const WatchOffer& offer : view_.watchOffers) {
        if (offer.button == button) watchAsked_ = offer;
      }
      break;
    default: BeginInput(); break;
  }
}

// Unlike a click on a watch button, this clears an earlier request when nothing is on offer.
void ExerciseWindow::AskToWatch() {
  BeginInput();
  watchAsked_ = WatchOffered();
}

// Only the last offer counts: if its button cannot be clicked, the earlier ones are not tried.
std::optional<WatchOffer> ExerciseWindow::WatchOffered() const {
  if (view_.watchOffers.empty() || !Clickable(view_.watchOffers.back().button, 0)) return std::nullopt;
  return view_.watchOffers.back();
}

void ExerciseWindow::ClickNumber(Control array, int index) {
  BeginInput();
  // Element 0 of a number array is no answer; the answers start at 1.
  if (!IsNumberLabel(array) || index < 1 || !Clickable(array, index) || !NumberAnswerAllowed()) return;
  Act(PickCode(state_.IntroMode == -1, index));
}

void ExerciseWindow::ClickTallerShorter(int index) {
  BeginInput();
  if (!Clickable(Control::btnTallerShorter, index) || state_.ActionCode < 0) return;
  // Index 0 gives kPickTaller itself; StartPractice subtracts it again to get the index back.
  Act(static_cast<std::int16_t>(kPickTaller + index));
}

void ExerciseWindow::ClickContinue() {
  BeginInput();
  if (!Clickable(Control::btnContinue, 0) || state_.ActionCode < 0) return;
  Act(kContinue);
}

// Next problem and review do not look at the sign of the action code, so they still work where
// Continue is refused.
void ExerciseWindow::ClickNextProblem() {
  BeginInput();
  if (Clickable(Control::btnNextProblem, 0)) Act(kNextProblem);
}

void ExerciseWindow::ClickReviewMissed() {
  BeginInput();
  if (Clickable(Control::btnReviewMissed, 0)) Act(kReviewMissed);
}

PointF ExerciseWindow::DrawingPoint(double xTwips, double yTwips) const {
  // With 15 twips to a unit, 150 twips become 10.
  return {static_cast<float>(xTwips / view_.UnitTwipsX()), static_cast<float>(yTwips / view_.UnitTwipsY())};
}

// The context needs the surfaces, so it is built only once the window is known to be loaded.
void ExerciseWindow::SketchInput(const std::function<void(ExerciseContext&, Sketch&)>& act) {
  BeginInput();
  if (!IsLoaded()) return;
  ExerciseContext ctx = Context();
  act(ctx, sketch_);
}

void ExerciseWindow::PointerDown(double xTwips, double yTwips) {
  const PointF at = DrawingPoint(xTwips, yTwips);
  // The namespace is spelled out because the member of the same name would hide the free function.
  SketchInput([at](ExerciseContext& ctx, Sketch& sketch) { curvata::PointerDown(ctx, sketch, at); });
}

void ExerciseWindow::PointerMove(double xTwips, double yTwips) {
  const PointF at = DrawingPoint(xTwips, yTwips);
  SketchInput([at](ExerciseContext& ctx, Sketch& sketch) { curvata::PointerMove(ctx, sketch, at); });
}

void ExerciseWindow::PointerUp() { SketchInput(curvata::PointerUp); }

void ExerciseWindow::PenKey(PenMove move) {
  SketchInput([move](ExerciseContext& ctx, Sketch& sketch) { MovePen(ctx, sketch, move); });
}

void ExerciseWindow::TakeSketch(const CurveProfile& heights) {
  // The heights are captured by reference, which holds because the function runs before
  // SketchInput returns.
  SketchInput([&heights](ExerciseContext& ctx, Sketch& sketch) { curvata::TakeSketch(ctx, sketch, heights); });
}

void ExerciseWindow::TakeVerdict(bool right) {
  SketchInput([right](ExerciseContext& ctx, Sketch& sketch) { curvata::TakeVerdict(ctx, sketch, right); });
}

std::vector<float> ExerciseWindow::PenToneNow() const {
  return SketchOpen(state_) && state_.PenKeys != 0 ? PenTone(sketch_) : std::vector<float>{};
}

// PressButton notes the buttons a second time, but nothing has changed in between. The result
// tells the caller whether the button was pressed.
bool ExerciseWindow::PressDefaultButton() {
  BeginInput();
  if (!Clickable(view_.defaultButton, 0)) return false;
  PressButton(view_.defaultButton);
  return true;
}

// Both surface pointers are dereferenced here, so call it only while loaded. The callback lets an
// action run StartPractice again, which then reads the action code afresh.
ExerciseContext ExerciseWindow::Context() {
  return {state_, view_, *surface_, *vaxis_, random_, [this] { StartPractice(); }, problemSet_, &events_};
}

void ExerciseWindow::StartPractice() {
  if (!IsLoaded()) return;
  // A copy, so that the arithmetic on the code below holds even if the state's code changes during
  // the action.
  const std::int16_t code = state_.ActionCode;
  ExerciseContext ctx = Context();
  // A program starts on a fresh frame, in its own mode and under its own caption.
  const auto open = [&](std::int16_t introMode, std::int16_t drawMode, const char* caption) {
    SetUpFrame(state_, layout());
    // The modes are set after SetUpFrame, which works on the same state, so that nothing it does
    // there can undo them.
    state_.IntroMode = introMode;
    state_.DrawMode = drawMode;
    view_.caption = Tr(caption);
  };
  switch (code) {
    case kStartIntroduction:
      open(-1, 0, N_("Curvata -- Introduction"));
      StartIntroduction(ctx);
      break;
    case kStartPracticeProblems:
      open(0, 0, N_("Curvata -- Practice Problems"));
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
      // Both programs share this code; the drawing mode decides which review starts.
      if (state_.DrawMode != 0) StartStoryReview(ctx, sketch_);
      else StartReview(ctx);
      break;
    case kStartDrawStories:
      open(0, 1, N_("Curvata -- Draw the Story"));
      StartDrawStories(ctx, sketch_);
      break;
    case kCheckSketch: CheckSketch(ctx, sketch_); break;
    case kClearSketch: ClearSketch(ctx, sketch_); break;
    case kNextStory: NextStory(ctx, sketch_); break;
    case kPickTaller:
    case kPickShorter:
      AnswerTallerShorter(ctx, code - kPickTaller);
      break;
    case kContinue:
      // A step outside 1 to 7 has nothing to continue to, and the press is ignored.
      if (state_.IntroStep >= 1 && state_.IntroStep <= 7) ContinueIntroduction(ctx);
      break;
    case kPickPart1:
    case kPickPart2:
    case kPickPart3:
      if (state_.IntroQuestion >= 1 && state_.IntroQuestion <= 5) {
        // Counts on the three part codes being consecutive: kPickPart2 then gives 2.
        state_.Chosen = static_cast<std::int16_t>(code - kPickPart1 + 1);
        AnswerIntroQuestion(ctx);
      }
      break;
    default:  // kActionsEnded, and anything unknown
      break;
  }
}

}  // namespace curvata
