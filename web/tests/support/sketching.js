// Drawing a story's sketch on the page as a student does, by mouse or finger, at the graph's
// places and heights.
import { readFileSync } from "node:fs";
import path from "node:path";
import { kRepoDir } from "./browser.js";
import { settled } from "./exercise-page.js";
import { kFrames } from "./expected-texts.js";

// Each story's graph as a student draws it: [place across, height up] in hundredths, by problem.
export const kSketches = JSON.parse(readFileSync(path.join(kRepoDir, "tests", "data", "sketches.json"), "utf8"));
// Sketches a teacher marks right, and mistakes with the reason the student is given.
export const kMarking = JSON.parse(readFileSync(path.join(kRepoDir, "tests", "data", "marking.json"), "utf8"));

// Where a place and height of the graph are on the screen, however the graph is scaled: `frame`
// holds the graph, and `offset` is where that frame lies in the page that takes the input.
export async function screenPoint(frame, layout, [place, height], offset = [0, 0]) {
  const f = kFrames[layout];
  // The labels over the graph are laid out unscaled and scaled with it.
  const box = await frame.$eval("#exercise .graph-labels", (labels) => {
    const r = labels.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / labels.offsetWidth };
  });
  const x = (f.originX + (f.width * place) / 100) * f.unitX;
  const y = (f.originY - (f.height * height) / 100) * f.unitY;
  return [offset[0] + box.left + x * box.scale, offset[1] + box.top + y * box.scale];
}

// The places and heights a hand passes along the points, after the first: ten steps between
// each two points, or a step every `every` CSS pixels of the screen, as a slow hand makes them.
async function stepsAlong(frame, layout, points, every = null) {
  const steps = [];
  for (let i = 1; i < points.length; i++) {
    const [x0, y0] = await screenPoint(frame, layout, points[i - 1]);
    const [x1, y1] = await screenPoint(frame, layout, points[i]);
    const count = every ? Math.max(1, Math.ceil(Math.hypot(x1 - x0, y1 - y0) / every)) : 10;
    for (let k = 1; k <= count; k++) {
      const t = k / count;
      steps.push([points[i - 1][0] + t * (points[i][0] - points[i - 1][0]), points[i - 1][1] + t * (points[i][1] - points[i - 1][1])]);
    }
  }
  return steps;
}

// A finger moves at a hand's pace, one move a frame.
const kFingerPaceMs = 16;
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The sketch along the points, in small steps as a hand moves, by mouse or by finger; in a
// frame of the page when `frame` is given.
export async function drawSketch(page, layout, points, { finger = false, frame = page, every = null } = {}) {
  const offset = frame === page ? [0, 0] : await (await frame.frameElement()).evaluate((e) => {
    const r = e.getBoundingClientRect();
    return [r.left + e.clientLeft, r.top + e.clientTop];
  });
  const steps = await stepsAlong(frame, layout, points, every);
  const first = await screenPoint(frame, layout, points[0], offset);
  if (finger) await page.touchscreen.touchStart(...first);
  else {
    await page.mouse.move(...first);
    await page.mouse.down();
  }
  // A finger at rest before it lifts: a finger lifted at speed flings, and Chrome takes the next
  // tap to stop the fling.
  for (const step of steps) {
    const at = await screenPoint(frame, layout, step, offset);
    if (finger) await page.touchscreen.touchMove(...at);
    else await page.mouse.move(...at);
    await pause(finger ? kFingerPaceMs : 0);
  }
  if (finger) {
    await pause(150);
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.up();
  }
  await settled(page);
}

// Fingers on a touch screen, each by a number of its own, as the system sends them: several at
// once, and all of them cancelled as a gesture of the system's takes them.
export async function touchScreen(page, layout) {
  const session = await page.createCDPSession();
  const at = new Map();
  const send = (type, id) => session.send("Input.dispatchTouchEvent", { type, touchPoints: id === undefined ? [] : [{ id, ...at.get(id) }] });
  const place = async (id, point) => {
    const [x, y] = await screenPoint(page, layout, point);
    at.set(id, { x, y });
  };
  return {
    async down(id, point) {
      await place(id, point);
      await send("touchStart", id);
    },
    // Along the points from where the finger is, at a hand's pace.
    async along(id, points) {
      for (const step of await stepsAlong(page, layout, points)) {
        await place(id, step);
        await send("touchMove", id);
        await pause(kFingerPaceMs);
      }
    },
    // Moved to screen coordinates: where the screen, not the graph, says.
    async moveTo(id, x, y) {
      at.set(id, { x, y });
      await send("touchMove", id);
      await pause(kFingerPaceMs);
    },
    where: (id) => at.get(id),
    // At rest before it lifts, as drawSketch's.
    async up(id) {
      await pause(150);
      await send("touchEnd", id);
      at.delete(id);
    },
    async cancel() {
      await send("touchCancel");
      at.clear();
    },
  };
}
