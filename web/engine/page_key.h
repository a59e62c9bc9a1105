#pragma once
// The key map for the page: a key as a KeyboardEvent gives it, and what the window makes of it,
// as they cross to the page.
#include <string>

#include "exercise/window/key_map.h"

namespace curvata {

struct PageKey {
  int character;     // the code point the key types (a one-character `key`), 0: none
  std::string name;  // the event's `key`: "Enter", "Escape", "ArrowUp" and so on
  bool keypad;       // the event's `location` is the numeric keypad
  int digitRow;      // 1 to 3 for the `code` Digit1 to Digit3, else 0
  bool shift;
  bool ctrl;
  bool alt;
  bool meta;
};

// effect: "pass" (the key goes on), "ignore", "type" (the window's key(value)), "pen" (its
// pen(value)), "pressDefault", "listen" (graph value's tone) or "stopTone".
struct PageKeyInput {
  std::string effect;
  int value;
};

PageKeyInput PageKeyInputOf(const PageKey& key, const ExerciseWindow& window);

}  // namespace curvata
