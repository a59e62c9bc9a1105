#pragma once
// One exercise window for the page: the behaviour, its canvas drawn in device
// pixels, the vertical caption measured with the page's advances, and the input
// the window takes, with controls named as the page names them.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "advance_caption_box.h"
#include "counting_surface.h"
#include "css_pixels.h"
#include "exercise/window/curve_to_hear.h"
#include "exercise/window/exercise_window.h"
#include "form_description.h"
#include "judged_answer.h"
#include "ui/raster_surface.h"
#include "ui/seeded_random.h"
#include "view_snapshot.h"
#include "web_watch.h"

namespace curvata {

class WebExercise {
 public:
  WebExercise(Layout layout, std::uint32_t seed, double devicePixelRatio, std::span<const double> captionAdvances);

  FormDescription Form() const { return DescribeForm(window_.layout()); }
  ViewSnapshot View() const { return SnapshotOf(window_, caption_); }

  // A Program: 1 the introduction, 2 the practice problems, 3 the stories to draw.
  void Load(int programMode);
  void Unload();

  // The practice's problems, ascending, for the next start of the practice; empty: all.
  void ChooseProblems(std::vector<int> problems) { window_.ChooseProblems(std::move(problems)); }

  void Key(int charCode);
  // A click on a control by its name and index; unknown names are ignored.
  void Click(std::string_view name, int index);
  bool PressDefault();
  // A pointer on the canvas, in CSS pixels of the window's client area: it draws the sketch.
  void PointerDown(double x, double y);
  void PointerMove(double x, double y);
  void PointerUp();
  // An arrow key for the keyboard's pen: 0 up, 1 down, 2 left, 3 right; others do nothing.
  void Pen(int move);
  // W: asks to watch the graph offered last, as a press on its button does.
  void AskToWatch();
  // The tone of the keyboard pen's height after it moved; empty: none.
  std::vector<float> PenTone() const { return window_.PenToneNow(); }
  // A kept place brought back: the open story's sketch as its heights (NaN: none there),
  // or its check's verdict; and what they are to keep.
  void TakeSketch(const std::vector<double>& heights);
  void TakeVerdict(bool right);
  const CurveProfile& SketchHeights() const { return window_.CurrentSketch().Heights(); }
  bool StoryOpen() const { return SketchOpen(window_.State()); }
  // What the last input did.
  const ExerciseEvents& Events() const { return events_; }
  // How many answers the practice has judged, and the last of them.
  int PickCount() const { return pickCount_; }
  // Whether the closing message ended the program since it was loaded.
  bool Finished() const { return finished_; }
  const PracticePick& LastPick() const { return lastPick_; }
  // The tone of the graph number n names now (kToneRate samples a second); empty: none.
  std::vector<float> Tone(int number) const { return ToneOfNumber(window_, number); }
  // After the last input: "default", "window" or "stay"; `name` and `index` say which control
  // holds the focus (no name: none).
  std::string FocusAfterInput(std::string_view name, int index) const;

  // The graph the last input asked to watch; none: the view stays closed.
  const std::optional<WatchOffer>& WatchAsked() const { return watchAsked_; }
  // The Watch view of the graph the last input asked to watch; null when it asked for none.
  std::unique_ptr<WebWatch> OpenWatch() const;

  const ExerciseWindow& Window() const { return window_; }
  const RasterSurface& Canvas() const { return canvas_; }
  // The canvas's pixels written since the last call.
  PixelRect TakeCanvasChange() { return canvas_.TakeChanged(); }
  // Grows with every stroke and clear.
  unsigned CanvasVersion() const { return counter_.Changes(); }

 private:
  // Runs one input and keeps what it did: its events, and the answer it made, if any.
  template <typename Input>
  auto Take(Input input);

  SeededRandomSource random_;
  ExerciseWindow window_;
  RasterSurface canvas_;
  CountingSurface counter_;
  AdvanceCaptionBox caption_;
  ExerciseEvents events_;
  int pickCount_ = 0;
  PracticePick lastPick_;
  bool finished_ = false;
  std::optional<WatchOffer> watchAsked_;
};

}  // namespace curvata
