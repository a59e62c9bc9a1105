// Copies the engine's drawing onto a <canvas> whose backing store has the engine's device pixels;
// the window gives it the CSS size those pixels cover, so that lines stay crisp at any density.

// Puts the rectangle `changed` ({ left, top, width, height }, device pixels) of an RGBA image in
// the engine's memory onto the canvas, whose backing store is the image's size. The view into
// the engine's memory is used at once: the next call into the engine may move it.
export function putPixels(context, pixels, changed) {
  const { width, height } = context.canvas;
  const { left, top, width: w, height: h } = changed;
  if (w <= 0 || h <= 0) return;
  const rgba = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, width * height * 4);
  context.putImageData(new ImageData(rgba, width, height), 0, 0, left, top, w, h);
}

export class CanvasPainter {
  constructor(canvas, exercise) {
    this.exercise = exercise;
    canvas.width = exercise.canvasWidth();
    canvas.height = exercise.canvasHeight();
    this.context = canvas.getContext("2d");
    this.version = null;
    this.painted = false;
  }

  // Paints only when the drawing changed since the last paint, and only the pixels that changed.
  paint() {
    const version = this.exercise.canvasVersion();
    if (version === this.version) return;
    const { width, height } = this.context.canvas;
    const changed = this.exercise.takeCanvasChange();
    putPixels(this.context, this.exercise.canvasPixels(), this.painted ? changed : { left: 0, top: 0, width, height });
    this.version = version;
    if (!this.painted) {
      this.painted = true;
      requestAnimationFrame(() => performance.mark("curvata-first-frame"));
    }
  }
}
