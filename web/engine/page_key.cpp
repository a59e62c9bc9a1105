/*
 * Turns a key from the page into a KeyStroke, has KeyInputOf judge it for the window, and returns
 * the effect as a word.
 */
#include "page_key.h"

namespace curvata {
namespace {

const char* NameOf(KeyEffect effect) {
  switch (effect) {
    // Leaves the switch for the "pass" below, which also serves a value outside the enumeration.
    case KeyEffect::Pass: break;
    case KeyEffect::Ignore: return "ignore";
    case KeyEffect::Type: return "type";
    case KeyEffect::MovePen: return "pen";
    case KeyEffect::PressDefault: return "pressDefault";
    case KeyEffect::Listen: return "listen";
    case KeyEffect::StopTone: return "stopTone";
    case KeyEffect::Watch: return "watch";
  }
  return "pass";
}

}  // namespace

PageKeyInput PageKeyInputOf(const PageKey& key, const ExerciseWindow& window) {
  // A negative character counts as none; cast unchecked, -1 would become the code point
  // 0xFFFFFFFF.
  const KeyStroke stroke{static_cast<char32_t>(key.character > 0 ? key.character : 0),
                         NamedKeyCalled(key.name),
                         key.keypad,
                         key.digitRow,
                         key.shift,
                         key.ctrl,
                         key.alt,
                         key.meta};
  const KeyInput input = KeyInputOf(stroke, window);
  return {NameOf(input.effect), input.value};
}

}  // namespace curvata
