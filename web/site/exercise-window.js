// The exercise window: a fixed-size window in the workspace whose controls the engine's view
// sets after each action, and whose canvas shows the engine's drawing. Each opening builds the
// window anew; closing it unloads the engine's window, which keeps its fields. Where the window
// is wider than the workspace, or its question lies below it, it is narrow: the graph and what
// lies on it scaled to fit, drawn at the device's pixels, and every other control below it in
// reading order.
import { CanvasPainter } from "./canvas-painter.js";
import { createControl, createDescriptions, renderControl } from "./form-controls.js";
import { closeBoxName } from "./shell-windows.js";
import { fitGraphLabels } from "./graph-labels.js";
import { timeInput } from "./input-timing.js";
import { heightFor, widthFor } from "./window-fit.js";

// The heights of a graph fitted to a low window, in CSS px: below the first, the title bar gives
// way to the graph; the second is the least, below which the question scrolls instead.
const kRoomyGraphPx = 160;
const kLeastGraphPx = 100;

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
    // Wherever the focus is on the page, the digits and Enter answer while the window is open.
    document.addEventListener("keydown", (event) => {
      if (this.isOpen && !this.section.contains(event.target) && isForTheWindow(event)) this.onKey(event);
    });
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

  open(programMode) {
    if (this.isOpen) return;
    this.build();
    this.fit();
    this.exercise.load(programMode);
    this.render();
    this.settleOnceDrawn({ target: this.client, scroll: true });
  }

  // Shows the program the exercise already runs (a reload that kept the student's place).
  resume() {
    if (this.isOpen || !this.exercise.open) return;
    this.build();
    this.fit();
    this.render();
    const options = new Set(this.form.controls.filter((spec) => spec.kind === "option").map((spec) => spec.name));
    const checked = this.exercise.lastClick((name) => options.has(name));
    if (checked) this.elements[this.indexOf(...checked)].firstChild.checked = true;
    this.settleOnceDrawn({ target: this.client, scroll: true, resumed: true });
  }

  // Fits the window to the workspace and draws the graph at the pixels it now covers; a new
  // density remakes the drawing at the same place. Where the form is wider than the workspace,
  // or the question under its graph lies below the screen, the window is narrow: its graph
  // scaled to the width and to the height that the question leaves.
  fit() {
    if (!this.isOpen) return;
    const { clientWidth: width, clientHeight: height } = this.form;
    const widthScale = Math.min(1, widthFor(this.workspace) / width);
    const narrow = widthScale < 1 || this.titleBar.offsetHeight + this.questionBottom > heightFor(this.workspace);
    this.section.classList.toggle("narrow", narrow);
    let scale = 1;
    if (narrow) {
      // Read again: a narrow window's workspace has a narrower padding.
      const room = heightFor(this.workspace);
      this.scaleGraph(widthScale);
      this.besideGraph = this.questionEnd() - this.graph.offsetHeight;
      const fitted = (height) => (height - this.besideGraph) / this.graphHeight;
      let heightScale = fitted(room);
      // On a low screen the title bar gives way first, scrolled above the graph.
      if (heightScale * this.graphHeight < kRoomyGraphPx) {
        heightScale = Math.max(fitted(room + this.titleBar.offsetHeight), kLeastGraphPx / this.graphHeight);
      }
      scale = Math.min(widthScale, heightScale);
    }
    this.scaleGraph(scale);
    this.mayScroll = narrow || this.section.offsetHeight > this.workspace.clientHeight;
    const ratio = window.devicePixelRatio * scale;
    if (ratio !== this.exercise.ratio) {
      this.exercise.remake(ratio);
      this.painter = null;
    }
    if (!this.painter) this.painter = new CanvasPainter(this.canvas, this.exercise);
    if (this.section.isConnected && this.view) this.render();
  }

  // The canvas and what lies on it at a scale, the captions and numbers at a size to read.
  scaleGraph(scale) {
    const { clientWidth: width, clientHeight: height } = this.form;
    const narrow = this.section.classList.contains("narrow");
    const reach = fitGraphLabels(this.onGraph.map((i) => this.elements[i]), this.onGraph.map((i) => this.form.controls[i]), scale);
    this.canvas.style.width = `${width * scale}px`;
    this.canvas.style.height = `${height * scale}px`;
    this.graph.style.width = narrow ? `${width * scale}px` : "";
    this.graph.style.height = narrow ? `${Math.max(this.graphHeight, reach) * scale}px` : "";
    this.graphLabels.style.transform = narrow ? `scale(${scale})` : "";
  }

  // How far down the window, in CSS px, the question reaches as it shows now: the last of the
  // numbers and options to answer with, or with none shown, all the window holds.
  questionEnd() {
    const end = this.answers.filter((element) => !element.hidden).at(-1);
    const top = this.section.getBoundingClientRect().top;
    if (!end) return this.section.getBoundingClientRect().bottom - top;
    // With the window's own margin under it, as if the question ended the window.
    const under = parseFloat(getComputedStyle(end).marginBottom) + parseFloat(getComputedStyle(this.client).paddingBottom) + 1;
    return end.getBoundingClientRect().bottom + under - top;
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

  build() {
    const section = document.createElement("section");
    section.className = "window exercise-window";
    section.id = "exercise";
    const bar = document.createElement("div");
    bar.className = "title-bar";
    this.caption = document.createElement("h2");
    this.caption.id = "exercise-caption";
    this.closeBox = document.createElement("button");
    this.closeBox.type = "button";
    this.closeBox.className = "close-box";
    this.closeBox.textContent = "×";
    this.closeBox.addEventListener("click", () => this.close());
    bar.append(this.caption, this.closeBox);
    this.titleBar = bar;

    const client = document.createElement("div");
    client.className = "client exercise-client";
    client.tabIndex = -1;
    client.setAttribute("role", "group");
    client.setAttribute("aria-labelledby", "exercise-caption");
    client.style.width = `${this.form.clientWidth}px`;
    client.style.height = `${this.form.clientHeight}px`;
    this.canvas = document.createElement("canvas");
    this.canvas.setAttribute("role", "img");
    this.painter = null;

    const controls = this.form.controls;
    this.elements = controls.map((spec, i) => createControl(spec, i, this.form, "exercise"));
    this.view = null;
    this.defaultIndex = null;
    // The graph: the canvas with the controls drawn over it, down to the lowest of them.
    this.graph = document.createElement("div");
    this.graph.className = "graph";
    this.graphLabels = document.createElement("div");
    this.graphLabels.className = "graph-labels";
    this.onGraph = controls.map((spec, i) => i).filter((i) => controls[i].onGraph);
    this.graphHeight = Math.max(...this.onGraph.map((i) => controls[i].top + controls[i].height));
    this.graphLabels.style.width = `${this.form.clientWidth}px`;
    this.graphLabels.style.height = `${this.graphHeight}px`;
    this.graph.append(this.canvas, this.graphLabels);
    this.connectPointer();
    const order = controls.map((spec, i) => i).sort((a, b) => controls[a].readingRank - controls[b].readingRank);
    this.groups = new Map();
    const below = [];
    // The question's end: the numbers under the graph and the options, in reading order.
    this.answers = [];
    this.listens = new Map();
    for (const i of order) {
      const spec = controls[i];
      if (spec.onGraph) {
        this.graphLabels.append(this.elements[i]);
      } else if (!spec.namedBy) {
        below.push(this.elements[i]);
        if (spec.press === "number") this.answers.push(this.elements[i]);
        if (spec.press === "number" && !spec.placeholder) below.push(this.listenControl(i, spec.index));
      } else {
        // Options are one radio group, named by the label that asks the question.
        if (!this.groups.has(spec.name)) {
          const group = document.createElement("div");
          group.className = "options";
          group.setAttribute("role", "radiogroup");
          group.setAttribute("aria-labelledby", `exercise-${spec.namedBy}-0`);
          this.groups.set(spec.name, group);
          below.push(group);
          this.answers.push(group);
        }
        this.groups.get(spec.name).append(this.elements[i]);
      }
    }
    const isAnswer = (spec) => (spec.press === "number" && !spec.onGraph) || spec.kind === "option";
    this.questionBottom = Math.max(...controls.filter(isAnswer).map((spec) => spec.top + spec.height));
    client.append(this.graph, ...below, createDescriptions(controls, "exercise"));
    this.elements.forEach((element, i) => this.connect(element, controls[i]));

    section.append(bar, client);
    section.addEventListener("keydown", (event) => this.onKey(event), { capture: true });
    this.section = section;
    this.client = client;
    this.workspace.append(section);
  }

  // A mouse, a finger or a pen on the graph draws the story's sketch: the first pointer down, in
  // whole CSS pixels of the client area however the graph is scaled (finer than the sketch's
  // heights, and kept exactly in a learning platform's few characters); a second finger is
  // ignored, and the graph's touch-action keeps the browser from zooming with it. A cancelled
  // pointer ends the stroke where it was. The graph's labels lie over the canvas, so the graph
  // as a whole takes the pointer.
  connectPointer() {
    let drawing = null;
    let last = "";
    const place = (event) => {
      const box = this.canvas.getBoundingClientRect();
      const scale = box.width / this.form.clientWidth;
      // `|| 0`: no -0 just left of or above the canvas.
      return [Math.round((event.clientX - box.left) / scale) || 0, Math.round((event.clientY - box.top) / scale) || 0];
    };
    this.graph.addEventListener("pointerdown", (event) => {
      if (drawing !== null || !event.isPrimary || event.button !== 0 || this.view?.program !== "draw") return;
      drawing = event.pointerId;
      this.graph.setPointerCapture(event.pointerId);
      // No text is selected while the mouse draws.
      event.preventDefault();
      const at = place(event);
      last = String(at);
      this.handle(event, () => this.exercise.pointerDown(...at));
    });
    this.graph.addEventListener("pointermove", (event) => {
      if (event.pointerId !== drawing) return;
      // A move within the same pixel changes nothing.
      const at = place(event);
      if (String(at) === last) return;
      last = String(at);
      this.handle(event, () => this.exercise.pointerMove(...at));
    });
    const lift = (event) => {
      if (event.pointerId !== drawing) return;
      drawing = null;
      this.handle(event, () => this.exercise.pointerUp());
    };
    this.graph.addEventListener("pointerup", lift);
    this.graph.addEventListener("pointercancel", lift);
  }

  // After each number under the graph, for a screen reader's touch navigation, where no Alt key
  // is: a control that plays the graph the number names. Unseen and out of Tab's way, so that
  // the window's pixels and its keys stay as they are.
  listenControl(i, number) {
    const listen = document.createElement("button");
    listen.type = "button";
    listen.className = "listen unseen";
    listen.tabIndex = -1;
    listen.textContent = this.texts.listenToGraph.replace("{number}", String(number));
    listen.addEventListener("click", () => this.tones.play(this.exercise.listen(number)));
    this.listens.set(i, listen);
    return listen;
  }

  connect(element, spec) {
    if (!spec.press) return;
    const ignored = () => spec.press === "number" && !this.view?.answersAccepted;
    const click = (event) => this.handle(event, () => this.exercise.click(spec.name, spec.index), ignored());
    // A screen reader checks an option without a click; an option already checked sends nothing.
    if (spec.kind === "option") element.firstChild.addEventListener("change", click);
    else element.addEventListener("click", click);
  }

  // The window sees every key before the focused control, as the desktop's key preview does, and
  // does what the engine's key map says; its close box keeps Enter and Space, which close the window.
  onKey(event) {
    const { effect, value } = this.exercise.keyInput(keyOf(event));
    if (effect === "listen") {
      event.preventDefault();
      this.tones.play(this.exercise.listen(value));
    } else if (effect === "stopTone") {
      this.tones.stop();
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
      this.afterFrame(before, focused);
    }
    handled();
  }

  // Where the focus goes after the input, as the engine says, and what to scroll into view: both
  // make the browser lay the page out, which in the handler it would do twice.
  afterFrame(before, focused) {
    const at = this.elements.findIndex((element) => element.contains(focused));
    const spec = this.form.controls[at];
    const move = this.exercise.focusAfterInput(spec?.name ?? "", spec?.index ?? 0);
    this.settleOnceDrawn({ before, focused, inWindow: at >= 0, target: { default: this.elements[this.defaultIndex], window: this.client }[move] });
  }

  // Done at the start of the next frame, whose layout then serves both; a window just opened
  // scrolls into view with its focus.
  settleOnceDrawn(pending) {
    this.pending = { ...pending, from: document.activeElement };
    this.settling ??= requestAnimationFrame(() => this.settleFocus());
  }

  // A focus that left a control as it hid returns to the window too. A focus the student moved
  // meanwhile (Tab, a click, a dialog) stays. The next input settles what the last one left, so
  // that it finds the focus where the student would.
  settleFocus() {
    cancelAnimationFrame(this.settling);
    this.settling = null;
    const pending = this.pending;
    this.pending = null;
    if (!pending || !this.isOpen) return;
    // A question that grew or shrank (a longer story, options in place of numbers) fits anew.
    if (this.section.classList.contains("narrow") && Math.abs(this.questionEnd() - this.graph.offsetHeight - this.besideGraph) > 1) this.fit();
    const untouched = document.activeElement === pending.from || document.activeElement === document.body;
    if (untouched && pending.target) pending.target.focus({ preventScroll: !pending.scroll });
    else if (untouched && pending.inWindow && document.activeElement !== pending.focused) this.client.focus({ preventScroll: true });
    if (this.mayScroll && pending.before) this.showWhatChanged(pending.before);
    // A reload comes back to what the student was reading, not only to the window's top.
    if (pending.resumed) this.showWhatIsSaid();
  }

  // Where the window is taller than the screen, what an input brought up ("no", "Right!", the
  // message, the button that goes on) is scrolled into view, its first part last so that it wins.
  showWhatChanged(before) {
    const shown = this.form.controls
      .map((spec, i) => i)
      .filter((i) => this.view.controls[i].visible && (!before.controls[i].visible || before.controls[i].text !== this.view.controls[i].text));
    this.bringIntoView(shown.map((i) => this.elements[i]));
  }

  // A resize, a turn or a zoom fits the window anew and brings back into view what the student
  // was reading.
  fitToScreen() {
    this.fit();
    this.showWhatIsSaid();
  }

  // Where the window is taller than the screen: what the last pick brought up, or else the
  // question, in view; and the graph's top where it fits as well.
  showWhatIsSaid() {
    if (!this.isOpen || !this.mayScroll || !this.view) return;
    const said = this.form.controls
      .map((spec, i) => i)
      .filter((i) => this.form.controls[i].announced && this.view.controls[i].visible)
      .map((i) => this.elements[i]);
    this.bringIntoView(said.length > 0 ? said : this.answers.filter((element) => !element.hidden).slice(-1));
  }

  // Scrolls the elements and the default button into view, the first last, and then the graph's
  // top where it fits with them.
  bringIntoView(elements) {
    const shown = [...elements];
    if (this.defaultIndex !== null) shown.push(this.elements[this.defaultIndex]);
    const boxes = shown.map((element) => [element, element.getBoundingClientRect()]).filter(([, box]) => box.height > 0);
    if (boxes.length === 0) return;
    boxes.sort((a, b) => a[1].top - b[1].top);
    boxes.at(-1)[0].scrollIntoView({ block: "nearest" });
    boxes[0][0].scrollIntoView({ block: "nearest" });
    if (boxes.at(-1)[0].getBoundingClientRect().bottom - this.graph.getBoundingClientRect().top <= heightFor(this.workspace)) {
      this.graph.scrollIntoView({ block: "nearest" });
    }
  }

  indexOf(name, index = 0) {
    return this.form.controls.findIndex((spec) => spec.name === name && spec.index === index);
  }

  render() {
    const view = this.exercise.view();
    // The states copied last time: a control whose state stayed is left alone.
    const shown = this.view?.controls ?? [];
    const shownProgram = this.view?.program ?? null;
    this.view = view;
    const controls = this.form.controls;
    const defaultIndex = this.indexOf(view.defaultButton);
    // The introduction hands over to the practice in the same window.
    if (view.program !== shownProgram) this.onProgram?.(view.program);
    if (this.caption.textContent !== view.caption) {
      this.caption.textContent = view.caption;
      this.closeBox.setAttribute("aria-label", closeBoxName(this.texts, view.caption));
    }
    const states = view.controls;
    // A focused control that hides or goes inactive would make the browser lay the page out at
    // once to move the focus away; let go of first, it costs little, and the focus lands where
    // the engine says in the next frame.
    const focusedAt = this.elements.findIndex((element) => element.contains(document.activeElement));
    if (focusedAt >= 0 && !(states[focusedAt].visible && states[focusedAt].enabled)) document.activeElement.blur();
    controls.forEach((spec, i) => {
      renderControl(this.elements[i], spec, states[i], shown[i] ?? {}, view);
    });
    for (const [i, listen] of this.listens) listen.hidden = this.elements[i].hidden;
    for (const group of this.groups.values()) group.hidden = [...group.children].every((option) => option.hidden);
    if (defaultIndex !== this.defaultIndex) {
      this.elements[this.defaultIndex]?.classList.remove("default");
      this.elements[defaultIndex].classList.add("default");
      this.defaultIndex = defaultIndex;
    }
    // A finger on the graph draws a story's sketch rather than scrolling the page.
    this.graph.classList.toggle("sketching", view.program === "draw");
    if (this.canvas.getAttribute("aria-label") !== view.graphName) this.canvas.setAttribute("aria-label", view.graphName);
    if ((this.canvas.getAttribute("aria-description") ?? "") !== view.graphDescription) {
      if (view.graphDescription) this.canvas.setAttribute("aria-description", view.graphDescription);
      else this.canvas.removeAttribute("aria-description");
    }
    // A number a screen reader offers is one that would answer now.
    const inactive = String(!view.answersAccepted);
    if (this.client.dataset.answers !== inactive) {
      this.client.dataset.answers = inactive;
      for (const number of this.client.querySelectorAll(".number")) number.setAttribute("aria-disabled", inactive);
    }
    this.painter.paint();
  }
}
