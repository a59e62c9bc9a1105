#pragma once
// A restless student at the exercise window: random events of every kind, hidden
// controls, wrong indices, stray keys and drags included, biased so that a session still
// gets through the introduction, the practice and the stories to draw. The choices come from a seeded
// generator in the tests and from the input bytes in the fuzzer.
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "exercise/window/curve_to_hear.h"
#include "exercise/window/exercise_window.h"
#include "ui/caption_box.h"
#include "ui/drawing_surface.h"

namespace curvata::testing {

// A number from the environment, for soaks and replays.
inline std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

// Picks whole numbers 0 to n - 1.
class ChoiceSource {
 public:
  virtual ~ChoiceSource() = default;
  virtual int Below(int n) = 0;
};

class SeededChoices final : public ChoiceSource {
 public:
  explicit SeededChoices(std::uint64_t seed) : engine_(seed) {}
  int Below(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

 private:
  std::mt19937_64 engine_;
};

enum class Move : std::uint8_t {
  Load,           // a = program mode
  Unload,
  Key,            // a = character code
  RightKey,       // the key of GraphNumber(1)
  ClickNumber,    // a = control, b = index: any control, any index
  ClickRight,     // GraphNumber(1) on the graph or under it
  TallerShorter,  // a = index
  Continue,
  NextProblem,
  ReviewMissed,
  Enter,
  Listen,  // a = number: a listening key, which plays a graph and changes nothing
  PointerDown,  // a, b = where, in twips of the client area: on the graph, near it or anywhere
  PointerMove,
  PointerUp,
  PenKey,  // a = PenMove
  Check,
  Clear,
  NextStory,
};

struct SessionEvent {
  Move move;
  int a = 0;
  int b = 0;
};

struct MoveWeight {
  Move move;
  int weight;
};

// Out of 1000 while the window is loaded. Closing is rare so that sessions run to the end.
inline constexpr MoveWeight kMoveWeights[] = {
    {Move::Load, 10},         {Move::Unload, 3},         {Move::Key, 90},          {Move::RightKey, 150},
    {Move::ClickNumber, 90},  {Move::ClickRight, 80},    {Move::TallerShorter, 70}, {Move::Continue, 60},
    {Move::NextProblem, 50},  {Move::ReviewMissed, 40},  {Move::Enter, 150},        {Move::Listen, 10},
    {Move::PointerDown, 25},  {Move::PointerMove, 80},   {Move::PointerUp, 15},     {Move::PenKey, 40},
    {Move::Check, 40},        {Move::Clear, 7},          {Move::NextStory, 50},
};
inline constexpr int kTotalWeight = 1000;

// Program modes to load: 1 is the introduction, 3 the stories to draw, anything else the practice.
inline constexpr std::int16_t kProgramModes[] = {1, 2, 0, 1, 2, -1, 3, 3, 4};

inline Move PickMove(ChoiceSource& c, bool loaded) {
  // A closed window mostly gets opened again; the other events show it ignores them.
  if (!loaded && c.Below(4) != 0) return Move::Load;
  int r = c.Below(kTotalWeight);
  for (const MoveWeight& w : kMoveWeights) {
    if (r < w.weight) return w.move;
    r -= w.weight;
  }
  return Move::Enter;
}

inline SessionEvent ChooseEvent(ChoiceSource& c, const ExerciseWindow& window) {
  SessionEvent e{PickMove(c, window.IsLoaded())};
  switch (e.move) {
    case Move::Load: e.a = kProgramModes[c.Below(static_cast<int>(std::size(kProgramModes)))]; break;
    case Move::Key: e.a = c.Below(2) == 0 ? '1' + c.Below(3) : c.Below(256); break;
    case Move::ClickNumber:
      e.a = c.Below(static_cast<int>(ControlTypes().size()));
      e.b = c.Below(7) - 2;  // -2 to 4: below, inside and past every array
      break;
    case Move::ClickRight: e.a = c.Below(2); break;
    case Move::TallerShorter: e.b = c.Below(4) - 1; break;
    case Move::Listen: e.a = c.Below(5); break;
    case Move::PointerDown:
    case Move::PointerMove:
      // Anywhere in the client area and a little past it, most often about the graph.
      e.a = c.Below(2) == 0 ? c.Below(13000) - 600 : 1500 + c.Below(8500);
      e.b = c.Below(2) == 0 ? c.Below(10000) - 600 : 700 + c.Below(5400);
      break;
    case Move::PenKey: e.a = c.Below(4); break;
    default: break;
  }
  return e;
}

inline void Apply(const SessionEvent& e, ExerciseWindow& window, DrawingSurface& surface, CaptionBox& vaxis) {
  const int right = window.State().GraphNumber[1];
  switch (e.move) {
    case Move::Load: window.Load(surface, vaxis, static_cast<std::int16_t>(e.a)); break;
    case Move::Unload: window.Unload(); break;
    case Move::Key: window.KeyPress(e.a); break;
    case Move::RightKey: window.KeyPress('0' + right); break;
    case Move::ClickNumber: window.ClickNumber(static_cast<Control>(e.a), e.b); break;
    case Move::ClickRight: window.ClickNumber(e.a == 0 ? Control::lblAnsClick : Control::lblGRAnsClick, right); break;
    case Move::TallerShorter: window.ClickTallerShorter(e.b); break;
    case Move::Continue: window.ClickContinue(); break;
    case Move::NextProblem: window.ClickNextProblem(); break;
    case Move::ReviewMissed: window.ClickReviewMissed(); break;
    case Move::Enter: window.PressDefaultButton(); break;
    case Move::Listen: static_cast<void>(ToneOfNumber(window, e.a)); break;
    case Move::PointerDown: window.PointerDown(e.a, e.b); break;
    case Move::PointerMove: window.PointerMove(e.a, e.b); break;
    case Move::PointerUp: window.PointerUp(); break;
    case Move::PenKey:
      window.PenKey(static_cast<PenMove>(e.a));
      static_cast<void>(window.PenToneNow());
      break;
    case Move::Check: window.Click(Control::btnCheck, 0); break;
    case Move::Clear: window.Click(Control::btnClear, 0); break;
    case Move::NextStory: window.Click(Control::btnNextStory, 0); break;
  }
}

inline std::string Describe(const SessionEvent& e) {
  static constexpr const char* kNames[] = {"Load",        "Unload",      "Key",         "RightKey",  "ClickNumber",
                                           "ClickRight",  "TallerShorter", "Continue",  "NextProblem", "ReviewMissed",
                                           "Enter",       "Listen",      "PointerDown", "PointerMove", "PointerUp",
                                           "PenKey",      "Check",       "Clear",       "NextStory"};
  return std::string(kNames[static_cast<int>(e.move)]) + "(" + std::to_string(e.a) + ", " + std::to_string(e.b) + ")";
}

}  // namespace curvata::testing
