/*
 * Passes the page's input to the ExerciseWindow through Take, which runs it and then keeps what it
 * left: the events, a judged answer, the program's end and an offer to watch. The getters read
 * these kept values until the next input replaces them. OpenWatch and FocusAfterInput change
 * nothing and are meant to follow an input.
 */
#include "web_exercise.h"

#include <type_traits>

#include "css_pixels.h"
#include "exercise/view/control_names.h"

namespace curvata {
namespace {

double CaptionBoxHeight(Layout layout) {
  // Relies on the control table being ordered by FlatIndex.
  return CssPixels(RectFor(ControlTable()[static_cast<std::size_t>(FlatIndex(Control::picVaxis, 0))], layout).height);
}

}  // namespace

// Members are built in the order the class declares them: random_ must stay before window_ and
// canvas_ before counter_, which take them here. The canvas scale is in CSS pixels per drawing
// unit: a unit of 30 twips at 15 twips a pixel makes 2.
WebExercise::WebExercise(Layout layout, std::uint32_t seed, double devicePixelRatio,
                         std::span<const double> captionAdvances)
    : random_(seed),
      window_(layout, DrawingUnitTwipsX(layout, kCssScreen), DrawingUnitTwipsY(layout, kCssScreen), random_),
      canvas_(CssPixels(ClientRect(layout).width), CssPixels(ClientRect(layout).height),
              DrawingUnitTwipsX(layout, kCssScreen) / kCssTwipsPerPixel,
              DrawingUnitTwipsY(layout, kCssScreen) / kCssTwipsPerPixel, kWhite, devicePixelRatio),
      counter_(canvas_),
      caption_(captionAdvances, CaptionBoxHeight(layout)) {}

template <typename Input>
auto WebExercise::Take(Input input) {
  const auto keep = [this] {
    events_ = window_.TakeEvents();
    // Without an answer lastPick_ keeps the earlier one, so a grown pickCount_ is the sign of a
    // new answer, even one equal to the last.
    if (auto answer = AnswerOf(events_)) {
      lastPick_ = std::move(*answer);
      ++pickCount_;
    }
    // Once set, stays set through later inputs; Load clears it, and only for a window not yet
    // loaded.
    finished_ = finished_ || Tells<ProgramFinished>(events_);
    watchAsked_ = window_.TakeWatchAsked();
  };
  // A void result cannot be stored, so the two cases part here; in both, keep must run after the
  // input.
  if constexpr (std::is_void_v<decltype(input())>) {
    input();
    keep();
  } else {
    const auto result = input();
    keep();
    return result;
  }
}

void WebExercise::Load(int programMode) {
  Take([&] {
    if (!window_.IsLoaded()) finished_ = false;
    window_.Load(counter_, caption_, static_cast<std::int16_t>(programMode));
  });
}

void WebExercise::Unload() {
  Take([&] { window_.Unload(); });
}

void WebExercise::Key(int charCode) {
  Take([&] { window_.KeyPress(charCode); });
}

void WebExercise::Click(std::string_view name, int index) {
  Take([&] {
    // An unknown name still goes through Take, so the kept events and offer are replaced as after
    // any other click.
    if (const auto control = ControlNamed(name)) window_.Click(*control, index);
  });
}

bool WebExercise::PressDefault() {
  return Take([&] { return window_.PressDefaultButton(); });
}

void WebExercise::PointerDown(double x, double y) {
  Take([&] { window_.PointerDown(x * kCssTwipsPerPixel, y * kCssTwipsPerPixel); });
}

void WebExercise::PointerMove(double x, double y) {
  Take([&] { window_.PointerMove(x * kCssTwipsPerPixel, y * kCssTwipsPerPixel); });
}

void WebExercise::PointerUp() {
  Take([&] { window_.PointerUp(); });
}

void WebExercise::Pen(int move) {
  Take([&] {
    // Checked before the cast, which would let a number such as 7 through as a PenMove.
    if (move >= 0 && move <= 3) window_.PenKey(static_cast<PenMove>(move));
  });
}

void WebExercise::AskToWatch() {
  Take([&] { window_.AskToWatch(); });
}

std::unique_ptr<WebWatch> WebExercise::OpenWatch() const {
  // The offer is the last input's alone: open the view before sending another input, which
  // replaces it.
  if (!watchAsked_) return nullptr;
  const WatchOffer& offer = *watchAsked_;
  return std::make_unique<WebWatch>(offer, WatchedHeights(offer, window_.layout(), window_.CurrentSketch().Heights()),
                                    window_.layout(), WatchTextsOf(offer, window_.View(), window_.State()));
}

void WebExercise::TakeSketch(const std::vector<double>& heights) {
  Take([&] { window_.TakeSketch(heights); });
}

void WebExercise::TakeVerdict(bool right) {
  Take([&] { window_.TakeVerdict(right); });
}

std::string WebExercise::FocusAfterInput(std::string_view name, int index) const {
  std::optional<std::pair<Control, int>> focused;
  const auto control = ControlNamed(name);
  // An index outside 0 to ElementCount - 1 counts as no focus, like an unknown name.
  if (control && index >= 0 && index < ElementCount(*control)) focused = {*control, index};
  switch (window_.FocusAfterInput(focused)) {
    case FocusMove::ToDefaultButton: return "default";
    case FocusMove::ToWindow: return "window";
    case FocusMove::Stay: break;
  }
  return "stay";
}

}  // namespace curvata
