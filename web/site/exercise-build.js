// The exercise window built from the engine's form: a title bar with the caption and a close box,
// and a client area holding the graph (the canvas with the controls the form puts on it) and,
// below it in reading order, every other control, the options as one radio group and after each
// number the button that plays its graph. Methods of ExerciseWindow.
import { createControl, createDescriptions } from "./form-controls.js";

export const windowBuilding = {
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
    // At the form's size until fitted, which then changes nothing on a window that fits.
    this.canvas.style.width = `${this.form.clientWidth}px`;
    this.canvas.style.height = `${this.form.clientHeight}px`;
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
  },

  connect(element, spec) {
    if (!spec.press) return;
    const ignored = () => spec.press === "number" && !this.view?.answersAccepted;
    const click = (event) => this.handle(event, () => this.exercise.click(spec.name, spec.index), ignored());
    // A screen reader checks an option without a click; an option already checked sends nothing.
    if (spec.kind === "option") element.firstChild.addEventListener("change", click);
    else element.addEventListener("click", click);
  },
};
