// Drawing a story's sketch on the graph by pointer. A method of ExerciseWindow.

export const graphPointer = {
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
  },
};
