// The exercise window fitted to the workspace: where the form is wider than the workspace, or
// the question under its graph lies below the screen, the window is narrow, its graph scaled to
// the width and to the height that the question leaves and drawn at the pixels it covers.
// Methods of ExerciseWindow.
import { CanvasPainter } from "./canvas-painter.js";
import { fitGraphLabels } from "./graph-labels.js";
import { heightFor, widthFor } from "./window-fit.js";

// The heights of a graph fitted to a low window, in CSS px: below the first, the title bar gives
// way to the graph; the second is the least, below which the question scrolls instead.
const kRoomyGraphPx = 160;
const kLeastGraphPx = 100;

export const windowFitting = {
  // Fits the window, as its view shows it, to the workspace and paints the graph at the pixels it
  // now covers; a new density remakes the drawing at the same place. The page lays itself out
  // here once, and the frame then has nothing left to lay out.
  fit() {
    if (!this.isOpen) return;
    const { clientWidth: width, clientHeight: height } = this.form;
    const widthScale = () => Math.min(1, widthFor(this.workspace) / width);
    const narrow = widthScale() < 1 || this.titleBar.offsetHeight + this.questionBottom > heightFor(this.workspace);
    this.section.classList.toggle("narrow", narrow);
    let scale = 1;
    if (narrow) {
      // Read again: a narrow window's workspace has a narrower padding.
      const [room, widthInRoom] = [heightFor(this.workspace), widthScale()];
      this.scaleGraph(widthInRoom);
      this.besideGraph = this.questionEnd() - this.graph.offsetHeight;
      const fitted = (height) => (height - this.besideGraph) / this.graphHeight;
      let heightScale = fitted(room);
      // On a low screen the title bar gives way first, scrolled above the graph.
      if (heightScale * this.graphHeight < kRoomyGraphPx) {
        heightScale = Math.max(fitted(room + this.titleBar.offsetHeight), kLeastGraphPx / this.graphHeight);
      }
      scale = Math.min(widthInRoom, heightScale);
    }
    this.scaleGraph(scale);
    this.mayScroll = narrow || this.section.offsetHeight > this.workspace.clientHeight;
    const ratio = window.devicePixelRatio * scale;
    if (ratio !== this.exercise.ratio) {
      this.exercise.remake(ratio);
      this.painter = null;
    }
    if (!this.painter) {
      this.painter = new CanvasPainter(this.canvas, this.exercise);
      this.painter.paint();
    }
  },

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
  },

  // How far down the window, in CSS px, the question reaches as it shows now: the last of the
  // numbers and options to answer with, or with none shown, all the window holds.
  questionEnd() {
    const end = this.answers.filter((element) => !element.hidden).at(-1);
    const top = this.section.getBoundingClientRect().top;
    if (!end) return this.section.getBoundingClientRect().bottom - top;
    // With the window's own margin under it, as if the question ended the window.
    const under = parseFloat(getComputedStyle(end).marginBottom) + parseFloat(getComputedStyle(this.client).paddingBottom) + 1;
    return end.getBoundingClientRect().bottom + under - top;
  },

  // A resize, a turn or a zoom fits the window anew and brings back into view what the student
  // was reading.
  fitToScreen() {
    this.fit();
    this.showWhatIsSaid();
  },
};
