#include "web_exercise.h"

#include "css_pixels.h"
#include "exercise/view/control_names.h"

namespace curvata {
namespace {

double CaptionBoxHeight(Layout layout) {
  return CssPixels(RectFor(ControlTable()[static_cast<std::size_t>(FlatIndex(Control::picVaxis, 0))], layout).height);
}

}  // namespace

WebExercise::WebExercise(Layout layout, std::uint32_t seed, double devicePixelRatio,
                         std::span<const double> captionAdvances)
    : random_(seed),
      window_(layout, DrawingUnitTwipsX(layout, kCssScreen), DrawingUnitTwipsY(layout, kCssScreen), random_),
      canvas_(CssPixels(ClientRect(layout).width), CssPixels(ClientRect(layout).height),
              DrawingUnitTwipsX(layout, kCssScreen) / kCssTwipsPerPixel,
              DrawingUnitTwipsY(layout, kCssScreen) / kCssTwipsPerPixel, kWhite, devicePixelRatio),
      counter_(canvas_),
      caption_(captionAdvances, CaptionBoxHeight(layout)) {}

void WebExercise::Load(int programMode) {
  window_.Load(counter_, caption_, static_cast<std::int16_t>(programMode));
}

template <typename Input>
auto WebExercise::Take(Input input) {
  const PickWatch watch(window_);
  const auto result = input();
  if (auto pick = watch.PickMade()) {
    lastPick_ = std::move(*pick);
    ++pickCount_;
  }
  return result;
}

void WebExercise::Key(int charCode) {
  Take([&] {
    window_.KeyPress(charCode);
    return 0;
  });
}

void WebExercise::Click(std::string_view name, int index) {
  Take([&] {
    if (const auto control = ControlNamed(name)) window_.Click(*control, index);
    return 0;
  });
}

void WebExercise::Pen(int move) {
  if (move >= 0 && move <= 3) window_.PenKey(static_cast<PenMove>(move));
}

void WebExercise::TakeSketch(const std::vector<double>& heights) { window_.TakeSketch(heights); }

void WebExercise::TakeVerdict(bool right) {
  Take([&] {
    window_.TakeVerdict(right);
    return 0;
  });
}

bool WebExercise::PressDefault() {
  return Take([&] { return window_.PressDefaultButton(); });
}

std::string WebExercise::FocusAfterInput(std::string_view name, int index) const {
  std::optional<std::pair<Control, int>> focused;
  const auto control = ControlNamed(name);
  if (control && index >= 0 && index < ElementCount(*control)) focused = {*control, index};
  switch (window_.FocusAfterInput(focused)) {
    case FocusMove::ToDefaultButton: return "default";
    case FocusMove::ToWindow: return "window";
    case FocusMove::Stay: break;
  }
  return "stay";
}

}  // namespace curvata
