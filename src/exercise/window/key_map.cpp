#include "exercise/window/key_map.h"

#include <utility>

#include "exercise/draw/draw_flow.h"
#include "exercise/window/exercise_window.h"

namespace curvata {
namespace {

// Which modifiers a key may carry. Shift is the character's own (some layouts type the digits
// with it), and the keypad never matters: Qt on macOS counts the arrows as keypad keys.
enum class Held : std::uint8_t { Any, None, ShiftAtMost };
enum class When : std::uint8_t { Always, Answering, Drawing, SketchOpen, WatchOffered };

struct KeyRule {
  NamedKey named;
  char32_t first, last;  // the characters it takes, when not a named key
  Held held;
  When when;
  KeyEffect effect;
  int value;  // the pen's move; a typed key's value is its character
};

// The first row that fits a key decides; a key no row fits goes on to the focused control.
constexpr KeyRule kRules[] = {
    {NamedKey::Escape, 0, 0, Held::Any, When::Always, KeyEffect::StopTone, 0},
    {NamedKey::Enter, 0, 0, Held::Any, When::Always, KeyEffect::PressDefault, 0},
    {NamedKey::Up, 0, 0, Held::None, When::SketchOpen, KeyEffect::MovePen, static_cast<int>(PenMove::Up)},
    {NamedKey::Down, 0, 0, Held::None, When::SketchOpen, KeyEffect::MovePen, static_cast<int>(PenMove::Down)},
    {NamedKey::Left, 0, 0, Held::None, When::SketchOpen, KeyEffect::MovePen, static_cast<int>(PenMove::Left)},
    {NamedKey::Right, 0, 0, Held::None, When::SketchOpen, KeyEffect::MovePen, static_cast<int>(PenMove::Right)},
    {NamedKey::None, '1', '3', Held::ShiftAtMost, When::Answering, KeyEffect::Type, 0},
    {NamedKey::None, '1', '3', Held::ShiftAtMost, When::Always, KeyEffect::Ignore, 0},
    {NamedKey::None, 'd', 'd', Held::ShiftAtMost, When::Drawing, KeyEffect::Type, 0},
    {NamedKey::None, 'D', 'D', Held::ShiftAtMost, When::Drawing, KeyEffect::Type, 0},
    {NamedKey::None, 'w', 'w', Held::ShiftAtMost, When::WatchOffered, KeyEffect::Watch, 0},
    {NamedKey::None, 'W', 'W', Held::ShiftAtMost, When::WatchOffered, KeyEffect::Watch, 0},
};

bool Holds(const KeyStroke& key, Held held) {
  switch (held) {
    case Held::Any: return true;
    case Held::None: return !key.shift && !key.ctrl && !key.alt && !key.meta;
    case Held::ShiftAtMost: return !key.ctrl && !key.alt && !key.meta;
  }
  return false;
}

bool Applies(When when, const KeySituation& s) {
  switch (when) {
    case When::Always: return true;
    case When::Answering: return s.answering;
    case When::Drawing: return s.drawing;
    case When::SketchOpen: return s.sketchOpen;
    case When::WatchOffered: return s.watchOffered;
  }
  return false;
}

bool Fits(const KeyRule& rule, const KeyStroke& key, const KeySituation& s) {
  const bool same = rule.named != NamedKey::None
                        ? key.named == rule.named
                        : key.named == NamedKey::None && key.character >= rule.first && key.character <= rule.last;
  return same && Holds(key, rule.held) && Applies(rule.when, s);
}

// Alt alone with the digit row's key 1, 2 or 3, or with a key that types that digit (the
// keypad's too), names a graph to hear; 0: none.
int ListeningNumber(const KeyStroke& key) {
  if (!key.alt || key.shift || key.ctrl || key.meta) return 0;
  if (key.digitRow >= 1 && key.digitRow <= 3) return key.digitRow;
  return key.character >= '1' && key.character <= '3' ? static_cast<int>(key.character - '0') : 0;
}

constexpr std::pair<std::string_view, NamedKey> kNamedKeys[] = {
    {"Enter", NamedKey::Enter},    {"Escape", NamedKey::Escape},  {"ArrowUp", NamedKey::Up},
    {"ArrowDown", NamedKey::Down}, {"ArrowLeft", NamedKey::Left}, {"ArrowRight", NamedKey::Right}};

}  // namespace

NamedKey NamedKeyCalled(std::string_view name) {
  for (const auto& [called, named] : kNamedKeys) {
    if (called == name) return named;
  }
  return NamedKey::None;
}

KeySituation KeySituationOf(const ExerciseWindow& window) {
  const ExerciseState& s = window.State();
  return {s.DrawMode == 0 && window.AcceptsAnswers(), s.DrawMode != 0, SketchOpen(s), window.WatchOffered().has_value()};
}

KeyInput KeyInputOf(const KeyStroke& key, const KeySituation& situation) {
  if (const int number = ListeningNumber(key); number != 0) return {KeyEffect::Listen, number};
  for (const KeyRule& rule : kRules) {
    if (!Fits(rule, key, situation)) continue;
    return {rule.effect, rule.effect == KeyEffect::Type ? static_cast<int>(key.character) : rule.value};
  }
  return {};
}

}  // namespace curvata
