#pragma once
// The exercise window's behaviour: its handlers turn clicks and keys into an
// action code, and StartPractice performs the whole reaction to that code.
// The object lives for the run; its controls and drawing exist only while loaded.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exercise/draw/draw_flow.h"
#include "exercise/sketches/sketch.h"
#include "exercise/state/exercise_event.h"
#include "exercise/state/program.h"
#include "exercise/view/exercise_context.h"

namespace curvata {

// Where the keyboard focus goes after an input.
enum class FocusMove { Stay, ToDefaultButton, ToWindow };

class ExerciseWindow {
 public:
  ExerciseWindow(Layout layout, double unitTwipsX, double unitTwipsY, RandomSource& random);

  // Creates the controls from the form data on the given surfaces and starts the
  // program `programMode` names (Program::Introduction, else the practice problems).
  // Does nothing while already loaded.
  void Load(DrawingSurface& surface, CaptionBox& vaxis, std::int16_t programMode);
  // Drops the controls and drawing; the fields stay for the next load.
  void Unload();
  bool IsLoaded() const { return surface_ != nullptr; }

  // Event handlers; each ignores input its guards do not let through.
  void KeyPress(int charCode);
  // A click on any element: the control table says what it runs.
  void Click(Control control, int index);
  void ClickNumber(Control array, int index);
  void ClickTallerShorter(int index);
  void ClickContinue();
  void ClickNextProblem();
  void ClickReviewMissed();
  // A pointer on the canvas, in twips from the client area's corner: it draws the sketch.
  void PointerDown(double xTwips, double yTwips);
  void PointerMove(double xTwips, double yTwips);
  void PointerUp();
  // The arrow keys move the keyboard's pen while a story takes drawing.
  void PenKey(PenMove move);
  // The tone of the keyboard pen's height after it moved; empty: none.
  std::vector<float> PenToneNow() const;
  // A kept place brought back without the moves that made it: the open story's sketch as its
  // heights, or the verdict of the story's check.
  void TakeSketch(const CurveProfile& heights);
  void TakeVerdict(bool right);
  // Enter: presses the default button if it is visible. Returns whether it did.
  bool PressDefaultButton();
  // W: asks to watch the graph offered last, as a press on its button does.
  void AskToWatch();
  // The graph offered last, while its button shows.
  std::optional<WatchOffer> WatchOffered() const;
  // The graph the last input asked to watch, once: the front end opens the Watch view for it.
  std::optional<WatchOffer> TakeWatchAsked() { return std::exchange(watchAsked_, {}); }

  void StartPractice();

  // The problems the practice is to draw from, ascending, from the next start of the practice
  // on; empty: all of them.
  void ChooseProblems(std::vector<int> problems) { problemSet_ = std::move(problems); }
  const std::vector<int>& ProblemSet() const { return problemSet_; }

  // After the last input: a default button that appeared takes the focus, so that the keyboard
  // user lands on what comes next; a focus left on a control that is gone or disabled returns to
  // the window, where the digits work. `focused`: the element holding the focus, if any.
  FocusMove FocusAfterInput(std::optional<std::pair<Control, int>> focused) const;
  // The graph's name for screen readers, from the two axis captions.
  std::string GraphName() const;
  // The program on screen.
  Program Running() const {
    return state_.IntroMode == -1 ? Program::Introduction : state_.DrawMode != 0 ? Program::Draw : Program::Practice;
  }
  // Whether a number picked now would be taken as an answer.
  bool AcceptsAnswers() const { return NumberAnswerAllowed(); }

  ExerciseState& State() { return state_; }
  const ExerciseState& State() const { return state_; }
  const ExerciseView& View() const { return view_; }
  const Sketch& CurrentSketch() const { return sketch_; }
  // What the inputs since the last take did, in order: answers judged, passes ended, the
  // program finished. A caller that takes them after each input has each input's own.
  ExerciseEvents TakeEvents() { return std::exchange(events_, {}); }
  Layout layout() const { return view_.layout(); }

 private:
  bool Clickable(Control control, int index) const;
  bool NumberAnswerAllowed() const;
  void PressButton(Control button);
  void Act(std::int16_t code);
  // Notes which buttons show before an input changes anything.
  void BeginInput();
  PointF DrawingPoint(double xTwips, double yTwips) const;
  // An input to the sketch: it counts as an input whatever it does, and draws only in a loaded program.
  void SketchInput(const std::function<void(ExerciseContext&, Sketch&)>& act);
  ExerciseContext Context();

  ExerciseState state_;
  ExerciseView view_;
  RandomSource& random_;
  DrawingSurface* surface_ = nullptr;
  CaptionBox* vaxis_ = nullptr;
  std::vector<int> problemSet_;
  Sketch sketch_;
  ExerciseEvents events_;
  std::optional<WatchOffer> watchAsked_;
  // btnContinue, btnNextProblem, btnReviewMissed, btnCheck, btnNextStory
  std::array<bool, 5> buttonsShownBefore_{};
};

}  // namespace curvata
