// The Watch view: a modal dialog over the exercise window that plays a graph as its story's
// event. The engine's Watch (see the engine's watch_binding.cpp) is given the time each frame
// and draws the scene and the graph, copied onto two canvases at the device's pixels; the live
// line says each run of the graph once; the graph's tone plays along the sweep. A student who
// asks for less motion sees five still moments of the scene instead, and nothing moves.
// Replay plays it again; Close and Escape close it, and the focus goes back to what opened it.
import { putPixels } from "./canvas-painter.js";
import { arrangePictures, kGap, kStillGap } from "./watch-layout.js";
import { adoptWatchStyle } from "./watch-style.js";

const kScene = 0;
const kGraph = 1;
// Room kept free around the dialog, and between the graph and its vertical caption, in CSS pixels.
const kMargin = 8;
const kCaptionGap = 2;

// What the dialog's border and padding add to the width of what it holds.
const frameWidth = (dialog) => dialog.offsetWidth - dialog.clientWidth + parseFloat(getComputedStyle(dialog).paddingLeft) * 2;

function element(tag, className, text = "") {
  const made = document.createElement(tag);
  if (className) made.className = className;
  made.textContent = text;
  return made;
}

// One of the engine's two pictures on a canvas of its own.
class Picture {
  constructor(watch, picture, canvas) {
    this.watch = watch;
    this.picture = picture;
    this.canvas = canvas;
    this.context = canvas.getContext("2d");
  }

  // A size in whole CSS pixels; the canvas's backing store is the engine's device pixels.
  size({ width, height }, ratio) {
    this.watch.size(this.picture, width, height, ratio);
    this.canvas.width = this.watch.width(this.picture);
    this.canvas.height = this.watch.height(this.picture);
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
  }

  // Copies what the engine drew since the last copy (all of it after a new size).
  copy(onto = this.context) {
    const changed = this.watch.takeChange(this.picture);
    putPixels(onto, this.watch.pixels(this.picture), onto === this.context ? changed : { left: 0, top: 0, width: onto.canvas.width, height: onto.canvas.height });
  }
}

class WatchView {
  constructor(watch, { tones, onClosed }) {
    this.watch = watch;
    this.tones = tones;
    this.onClosed = onClosed;
    this.reduced = matchMedia("(prefers-reduced-motion: reduce)").matches;
    this.request = null;
    this.build(watch.texts());
  }

  build(texts) {
    const dialog = element("dialog", "watch-view");
    dialog.setAttribute("aria-modal", "true");
    dialog.setAttribute("aria-labelledby", "watch-title");
    const title = element("h2", "", texts.title);
    title.id = "watch-title";
    const story = element("p", "watch-story", texts.story);
    story.id = "watch-story";
    dialog.setAttribute("aria-describedby", story.id);

    this.pictures = element("div", "watch-pictures");
    this.pictures.style.gap = `${kGap}px`;
    const sceneCanvas = element("canvas");
    sceneCanvas.setAttribute("role", "img");
    sceneCanvas.setAttribute("aria-labelledby", story.id);
    this.scene = new Picture(this.watch, kScene, sceneCanvas);
    this.stills = this.reduced ? element("div", "watch-stills") : null;
    if (this.stills) this.stills.style.gap = `${kStillGap}px`;
    const graphFigure = element("div", "watch-graph");
    graphFigure.style.columnGap = `${kCaptionGap}px`;
    this.vertical = element("span", "watch-vertical", texts.vertical);
    this.vertical.id = "watch-vertical";
    this.horizontal = element("span", "watch-horizontal", texts.horizontal);
    this.horizontal.id = "watch-horizontal";
    const graphCanvas = element("canvas");
    graphCanvas.setAttribute("role", "img");
    graphCanvas.setAttribute("aria-labelledby", `${title.id} ${this.vertical.id} ${this.horizontal.id}`);
    this.graph = new Picture(this.watch, kGraph, graphCanvas);
    graphFigure.append(this.vertical, graphCanvas, this.horizontal);
    this.pictures.append(this.stills ?? sceneCanvas, graphFigure);

    this.live = element("p", "watch-live");
    this.live.setAttribute("aria-live", "polite");
    this.replay = element("button", "watch-replay", texts.replay);
    this.close = element("button", "watch-close", texts.close);
    for (const button of [this.replay, this.close]) button.type = "button";
    const buttons = element("div", "watch-buttons");
    buttons.append(this.replay, this.close);
    const foot = element("div", "watch-foot");
    foot.append(this.live, buttons);

    dialog.append(title, story, this.pictures, foot);
    this.replay.addEventListener("click", () => this.play());
    this.close.addEventListener("click", () => dialog.close());
    dialog.addEventListener("close", () => this.closed());
    this.onResize = () => this.fitAndDraw();
    this.dialog = dialog;
  }

  open() {
    adoptWatchStyle();
    document.body.append(this.dialog);
    this.dialog.showModal();
    this.replay.focus();
    addEventListener("resize", this.onResize);
    this.fitAndDraw();
    this.play();
  }

  // The pictures as large as the screen lets the whole view show: the room the rest leaves,
  // measured once the rest is laid out at the pictures' width.
  fit() {
    const dialog = this.dialog;
    dialog.style.width = "";
    this.pictures.hidden = true;
    const padding = frameWidth(dialog);
    const captions = { width: this.vertical.offsetWidth + kCaptionGap, height: this.horizontal.offsetHeight };
    let room = { width: innerWidth - 2 * kMargin - padding, height: innerHeight - 2 * kMargin - dialog.offsetHeight - kGap };
    this.pictures.hidden = false;
    for (let pass = 0; pass < 2; pass++) {
      const arranged = arrangePictures(room, captions, this.reduced);
      this.arrange(arranged);
      // The live line and the buttons wrap at the pictures' width: what that adds comes off them.
      const over = dialog.offsetHeight - (innerHeight - 2 * kMargin);
      if (over <= 0) break;
      room = { ...room, height: room.height - over };
    }
  }

  arrange({ under, stills, scene, graph, width }) {
    const ratio = window.devicePixelRatio;
    this.pictures.classList.toggle("under", under);
    this.graph.size(graph, ratio);
    if (stills) {
      this.stillSize = stills;
      this.scene.size(stills, ratio);
      // Their height before they are drawn, so that the view is measured as it will show.
      this.stills.style.height = `${stills.height}px`;
    } else {
      this.scene.size(scene, ratio);
    }
    this.pictures.style.width = `${width}px`;
    this.dialog.style.width = `${width + frameWidth(this.dialog)}px`;
  }

  fitAndDraw() {
    this.fit();
    if (this.reduced) this.drawStills();
    else this.draw();
  }

  // Both pictures at the sweep's place.
  draw() {
    this.watch.paint();
    this.scene.copy();
    this.graph.copy();
  }

  // The five moments side by side, each named by what the story does then, and the whole graph.
  drawStills() {
    const watch = this.watch;
    watch.setTime(watch.sweepSeconds());
    watch.paint();
    this.graph.copy();
    const canvases = watch.stillPlaces().map((place) => {
      const canvas = element("canvas");
      canvas.setAttribute("role", "img");
      watch.setTime(place * watch.sweepSeconds());
      canvas.setAttribute("aria-label", watch.telling() || this.watch.texts().story);
      watch.paintScene(place);
      canvas.width = watch.width(kScene);
      canvas.height = watch.height(kScene);
      canvas.style.width = `${this.stillSize.width}px`;
      canvas.style.height = `${this.stillSize.height}px`;
      this.scene.copy(canvas.getContext("2d"));
      return canvas;
    });
    this.stills.replaceChildren(...canvases);
    watch.setTime(watch.sweepSeconds());
  }

  // From the start: the sweep with its tone, or, with less motion, the tone and every run told.
  play() {
    cancelAnimationFrame(this.request);
    this.request = null;
    this.told = null;
    // Started here rather than in the sweep's first frame, which the first tone's making of the
    // page's sound would hold up; the two begin less than a frame apart.
    this.tones.play(this.watch.tone());
    if (this.reduced) {
      this.live.textContent = this.watch.told().join(" ");
      return;
    }
    this.begun = null;
    this.request = requestAnimationFrame((now) => this.frame(now));
  }

  // One frame of the sweep, timed for the benchmarks.
  frame(now) {
    const started = performance.now();
    this.begun ??= now;
    this.watch.setTime((now - this.begun) / 1000);
    this.draw();
    this.tell();
    performance.measure("curvata-watch-frame", { start: started });
    this.request = this.watch.finished() ? null : requestAnimationFrame((next) => this.frame(next));
  }

  // The live line changes only when the sweep enters another run, so that each run is said once.
  tell() {
    const index = this.watch.tellingIndex();
    if (index === this.told) return;
    this.told = index;
    if (index >= 0) this.live.textContent = this.watch.telling();
  }

  closed() {
    cancelAnimationFrame(this.request);
    this.request = null;
    removeEventListener("resize", this.onResize);
    this.tones.stop();
    this.dialog.remove();
    this.watch.delete();
    this.onClosed();
  }
}

// Opens the view of the engine's Watch `watch`, which it deletes when it closes.
export function showWatch(watch, options) {
  new WatchView(watch, options).open();
}
