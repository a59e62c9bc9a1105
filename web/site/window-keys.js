// The exercise window's keys: digits answer, Enter presses the button on screen, Alt with a
// digit's key plays a graph, Escape stops it, and while a story is drawn the arrows move the pen
// and D says the sketch. Methods of ExerciseWindow.

const isDigitKey = (event) =>
  ["1", "2", "3"].includes(event.key) && !event.ctrlKey && !event.altKey && !event.metaKey;

// The arrows that move the keyboard's pen while a story is drawn, as the engine numbers them.
const kPenKeys = { ArrowUp: 0, ArrowDown: 1, ArrowLeft: 2, ArrowRight: 3 };
const plainKey = (event) => !event.ctrlKey && !event.altKey && !event.metaKey;

// The graph a listening key names: Alt with the key of digit 1, 2 or 3, by the key's place, since
// Alt with it types another character on some layouts and systems; 0 for any other key.
const kListeningKeys = ["Digit1", "Digit2", "Digit3"];
const listeningNumber = (event) =>
  event.altKey && !event.ctrlKey && !event.metaKey && !event.shiftKey ? kListeningKeys.indexOf(event.code) + 1 : 0;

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

  // The window sees every key before the focused control, as the desktop's key preview does; its
  // close box keeps Enter and Space, which close the window.
  onKey(event) {
    const listening = listeningNumber(event);
    if (listening !== 0) {
      event.preventDefault();
      this.tones.play(this.exercise.listen(listening));
      return;
    }
    if (event.key === "Escape") this.tones.stop();
    if (event.target.closest?.(".close-box")) return;
    const drawing = this.view?.program === "draw";
    if (isDigitKey(event)) {
      event.preventDefault();
      this.handle(event, () => this.exercise.key(event.key.charCodeAt(0)), !this.view?.answersAccepted);
    } else if (drawing && event.key in kPenKeys && plainKey(event) && !event.shiftKey) {
      // The pen's height is heard as it moves, so that the sketch can be drawn by ear.
      event.preventDefault();
      this.handle(event, () => this.exercise.pen(kPenKeys[event.key]));
      this.tones.play(this.exercise.penTone());
    } else if (drawing && (event.key === "d" || event.key === "D") && plainKey(event)) {
      // D says the sketch so far.
      event.preventDefault();
      this.handle(event, () => this.exercise.key(event.key.charCodeAt(0)));
    } else if (event.key === "Enter" && !event.ctrlKey && !event.altKey && !event.metaKey) {
      let pressed = false;
      this.handle(event, () => (pressed = this.exercise.pressDefault()));
      if (pressed) {
        event.preventDefault();
        event.stopPropagation();
      }
    }
  },
};
