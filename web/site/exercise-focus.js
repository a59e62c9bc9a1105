// Where the focus goes after each input and what is scrolled into view, done at the start of the
// next frame, whose layout then serves both. Methods of ExerciseWindow.
import { heightFor } from "./window-fit.js";

export const windowFocus = {
  // Where the focus goes after the input, as the engine says, and what to scroll into view: both
  // make the browser lay the page out, which in the handler it would do twice.
  afterFrame(before, focused) {
    const at = this.elements.findIndex((element) => element.contains(focused));
    const spec = this.form.controls[at];
    const move = this.exercise.focusAfterInput(spec?.name ?? "", spec?.index ?? 0);
    this.settleOnceDrawn({ before, focused, inWindow: at >= 0, target: { default: this.elements[this.defaultIndex], window: this.client }[move] });
  },

  // Done at the start of the next frame, whose layout then serves both; a window just opened
  // scrolls into view with its focus.
  settleOnceDrawn(pending) {
    this.pending = { ...pending, from: document.activeElement };
    this.settling ??= requestAnimationFrame(() => this.settleFocus());
  },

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
  },

  // Where the window is taller than the screen, what an input brought up ("no", "Right!", the
  // message, the button that goes on) is scrolled into view, its first part last so that it wins;
  // an offer beside it (Watch) is not, so that the graph's top stays with the message.
  showWhatChanged(before) {
    const shown = this.form.controls
      .map((spec, i) => i)
      .filter((i) => !this.form.controls[i].offer && this.view.controls[i].visible && (!before.controls[i].visible || before.controls[i].text !== this.view.controls[i].text));
    this.bringIntoView(shown.map((i) => this.elements[i]));
  },

  // Where the window is taller than the screen: what the last pick brought up, or else the
  // question, in view; and the graph's top where it fits as well.
  showWhatIsSaid() {
    if (!this.isOpen || !this.mayScroll || !this.view) return;
    const said = this.form.controls
      .map((spec, i) => i)
      .filter((i) => this.form.controls[i].announced && this.view.controls[i].visible)
      .map((i) => this.elements[i]);
    this.bringIntoView(said.length > 0 ? said : this.answers.filter((element) => !element.hidden).slice(-1));
  },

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
  },
};
