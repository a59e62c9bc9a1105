// The exercise window: a fixed-size window in the workspace whose controls the engine's view
// sets after each action, and whose canvas shows the engine's drawing. Each opening builds the
// window anew; closing it unloads the engine's window, which keeps its fields. Where the window
// is wider than the workspace, or its question lies below it, it is narrow: the graph and what
// lies on it scaled to fit, drawn at the device's pixels, and every other control below it in
// reading order. Its jobs stand in files of their own, each adding its methods to the window.
import { windowBuilding } from "./exercise-build.js";
import { windowFitting } from "./exercise-fit.js";
import { windowFocus } from "./exercise-focus.js";
import { windowRendering } from "./exercise-render.js";
import { graphPointer } from "./graph-pointer.js";
import { timeInput } from "./input-timing.js";
import { listenButtons } from "./listen-buttons.js";
import { watchOpening } from "./watch-opening.js";
import { windowKeys } from "./window-keys.js";

export class ExerciseWindow {
  // onClosed: where the focus goes once the window is closed; texts: the page's own words;
  // tones: what plays a graph's tone.
  constructor(exercise, workspace, onClosed, texts, tones) {
    this.exercise = exercise;
    this.tones = tones;
    this.texts = texts;
    this.workspace = workspace;
    this.onClosed = onClosed;
    this.form = exercise.form();
    this.section = null;
    this.hookDocumentKeys();
  }

  // Puts the focus into the open window; returns whether there was one.
  takeFocus() {
    if (!this.isOpen) return false;
    this.client.focus({ preventScroll: true });
    return true;
  }

  get isOpen() {
    return this.section !== null;
  }

  // The menu command of the program on screen, null with the window closed.
  get program() {
    return this.isOpen ? this.view?.program ?? null : null;
  }

  // The window is fitted once it shows the program's first view, so that the page is laid out
  // once before its first frame.
  open(programMode) {
    if (this.isOpen) return;
    this.build();
    this.exercise.load(programMode);
    this.render();
    this.fit();
    this.settleOnceDrawn({ target: this.client, scroll: true });
  }

  // Shows the program the exercise already runs (a reload that kept the student's place).
  resume() {
    if (this.isOpen || !this.exercise.open) return;
    this.build();
    this.render();
    const options = new Set(this.form.controls.filter((spec) => spec.kind === "option").map((spec) => spec.name));
    const checked = this.exercise.lastClick((name) => options.has(name));
    if (checked) this.elements[this.indexOf(...checked)].firstChild.checked = true;
    this.fit();
    this.settleOnceDrawn({ target: this.client, scroll: true, resumed: true });
  }

  close() {
    if (!this.isOpen) return;
    this.tones.stop();
    this.exercise.unload();
    this.section.remove();
    this.section = null;
    this.onProgram?.(null);
    this.onClosed?.();
  }

  // Runs one action and shows its result, timed for the benchmarks. A number that would not
  // answer now changes nothing, so the engine is not asked.
  handle(event, action, ignored = false) {
    if (!this.isOpen) return;
    // First, so that the next frame's callbacks for the input come after the one that times it.
    const handled = timeInput(event);
    if (!ignored) {
      this.settleFocus();
      const before = this.view;
      const focused = document.activeElement;
      action();
      this.render();
      this.watchIfAsked();
      this.afterFrame(before, focused);
    }
    handled();
  }

  indexOf(name, index = 0) {
    return this.form.controls.findIndex((spec) => spec.name === name && spec.index === index);
  }
}

Object.assign(ExerciseWindow.prototype, windowBuilding, windowFitting, windowRendering, graphPointer, listenButtons,
  windowFocus, windowKeys, watchOpening);
