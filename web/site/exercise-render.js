// The engine's view copied onto the exercise window after each action: only what changed since
// the last copy, and the canvas where the drawing moved. A method of ExerciseWindow.
import { renderControl } from "./form-controls.js";
import { closeBoxName } from "./shell-windows.js";

export const windowRendering = {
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
    // The first view is copied before the window is fitted, which makes its painter.
    this.painter?.paint();
  },
};
