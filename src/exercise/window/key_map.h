#pragma once
// The exercise window's keys, decided once for every front end: a key as the front end sees it
// becomes the window's input there, or goes on to the focused control. The desktop's event filter
// and the page's key handler both ask here, so that a key does the same on both.
#include <cstdint>
#include <string_view>

namespace curvata {

class ExerciseWindow;

// The keys the window takes that type no character.
enum class NamedKey : std::uint8_t { None, Enter, Escape, Up, Down, Left, Right };

// A named key by the name the page's key events give it ("Enter", "Escape", "ArrowUp"...);
// None for any other name.
NamedKey NamedKeyCalled(std::string_view name);

// A key pressed, as the front end sees it.
struct KeyStroke {
  char32_t character = 0;  // the character it types, 0: none
  NamedKey named = NamedKey::None;
  bool keypad = false;  // a key of the numeric keypad
  // 1 to 3: the digit row's key of that digit, found by its place on the keyboard, since with Alt
  // it types another character on some layouts and systems; 0: another key, or not known.
  int digitRow = 0;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool meta = false;
};

// What a key does to the exercise window.
enum class KeyEffect : std::uint8_t {
  Pass,          // nothing: the key goes on to the focused control
  Ignore,        // taken, and changes nothing: a number while no answer is taken
  Type,          // ExerciseWindow::KeyPress(value): a number picked, or D reading the sketch
  MovePen,       // ExerciseWindow::PenKey(PenMove value), and the pen's height heard
  PressDefault,  // ExerciseWindow::PressDefaultButton(); the key goes on when it pressed none
  Listen,        // graph `value`'s tone, which never changes the exercise
  StopTone,      // the tone stops, and the key goes on
  Watch,         // ExerciseWindow::AskToWatch(): the graph offered last is played
};

struct KeyInput {
  KeyEffect effect = KeyEffect::Pass;
  int value = 0;
};

// What the keys depend on in the window.
struct KeySituation {
  bool answering = false;   // a number typed now is taken as an answer
  bool drawing = false;     // a story is on screen to draw (D reads the sketch)
  bool sketchOpen = false;  // the story takes drawing (the arrows move the pen)
  bool watchOffered = false;  // a graph is offered to watch (W plays it)
};

KeySituation KeySituationOf(const ExerciseWindow& window);
KeyInput KeyInputOf(const KeyStroke& key, const KeySituation& situation);
inline KeyInput KeyInputOf(const KeyStroke& key, const ExerciseWindow& window) {
  return KeyInputOf(key, KeySituationOf(window));
}

}  // namespace curvata
