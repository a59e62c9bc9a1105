// The exercise window's keys, as the engine's key map decides them: digits answer, Enter presses
// the button on screen, Alt with a digit's key plays a graph, Escape stops it, W watches the graph
// offered last, and while a story is drawn the arrows move the pen and D says the sketch. Methods
// of ExerciseWindow.

// A key as the engine's key map takes it: the character it types, its name, the keypad, the digit
// row's key 1, 2 or 3 by its place (Alt with it types another character on some layouts and
// systems), and the modifiers.
const kDigitRow = ["Digit1", "Digit2", "Digit3"];
const keyOf = (event) => ({
  character: [...event.key].length === 1 ? event.key.codePointAt(0) : 0,
  name: event.key,
  keypad: event.location === KeyboardEvent.DOM_KEY_LOCATION_NUMPAD,
  digitRow: kDigitRow.indexOf(event.code) + 1,
  shift: event.shiftKey,
  ctrl: event.ctrlKey,
  alt: event.altKey,
  meta: event.metaKey,
});

// Whether a key pressed outside the open exercise window should reach it: not while a menu or a
// dialog is open, and Enter not when a control out there (a menu button, a close box) has it.
const isForTheWindow = (event) =>
  !document.querySelector('[role="menu"]:not([hidden]), dialog[open]') &&
  (event.key !== "Enter" || !event.target.closest?.("button, input, a"));

export const windowKeys = {
  hookDocumentKeys() {
    // Wherever the focus is on the page, the digits and Enter answer while the window is open.
    document.addEventListener("keydown", (event) => {
      if (this.isOpen && !this.section.contains(event.target) && isForTheWindow(event)) this.onKey(event);
    });
  },

  // The window sees every key before the focused control, as the desktop's key preview does, and
  // does what the engine's key map says; its close box keeps Enter and Space, which close the window.
  onKey(event) {
    const { effect, value } = this.exercise.keyInput(keyOf(event));
    if (effect === "listen") {
      event.preventDefault();
      this.tones.play(this.exercise.listen(value));
    } else if (effect === "stopTone") {
      this.tones.stop();
    } else if (effect === "watch") {
      event.preventDefault();
      this.handle(event, () => this.exercise.askToWatch());
    } else if (effect === "pressDefault" && !event.target.closest?.(".close-box")) {
      let pressed = false;
      this.handle(event, () => (pressed = this.exercise.pressDefault()));
      if (pressed) {
        event.preventDefault();
        event.stopPropagation();
      }
    } else if (effect !== "pass" && !event.target.closest?.(".close-box")) {
      event.preventDefault();
      const pen = effect === "pen";
      this.handle(event, () => (pen ? this.exercise.pen(value) : this.exercise.key(value)), effect === "ignore");
      // The pen's height is heard as it moves, so that the sketch can be drawn by ear.
      if (pen) this.tones.play(this.exercise.penTone());
    }
  },
};
