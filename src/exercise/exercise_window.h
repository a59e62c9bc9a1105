#pragma once
// The exercise window's behaviour: its handlers turn clicks and keys into an
// action code, and StartPractice performs the whole reaction to that code.
// The object lives for the run; its controls and drawing exist only while loaded.
#include <cstdint>

#include "exercise/exercise_context.h"

namespace curvata {

class ExerciseWindow {
 public:
  ExerciseWindow(Layout layout, double unitTwipsX, double unitTwipsY, RandomSource& random);

  // Creates the controls from the form data on the given surfaces and starts the
  // program `programMode` names (1 the introduction, else the practice problems).
  // Does nothing while already loaded.
  void Load(DrawingSurface& surface, CaptionBox& vaxis, std::int16_t programMode);
  // Drops the controls and drawing; the fields stay for the next load.
  void Unload();
  bool IsLoaded() const { return surface_ != nullptr; }

  // Event handlers; each ignores input its guards do not let through.
  void KeyPress(int charCode);
  void ClickNumber(Control array, int index);
  void ClickTallerShorter(int index);
  void ClickContinue();
  void ClickNextProblem();
  void ClickReviewMissed();
  // Enter: presses the default button if it is visible. Returns whether it did.
  bool PressDefaultButton();

  void StartPractice();

  ExerciseState& State() { return state_; }
  const ExerciseState& State() const { return state_; }
  const ExerciseView& View() const { return view_; }
  Layout layout() const { return view_.layout(); }

 private:
  bool Clickable(Control control, int index) const;
  bool NumberAnswerAllowed() const;
  void Act(std::int16_t code);
  ExerciseContext Context();

  ExerciseState state_;
  ExerciseView view_;
  RandomSource& random_;
  DrawingSurface* surface_ = nullptr;
  CaptionBox* vaxis_ = nullptr;
};

}  // namespace curvata
