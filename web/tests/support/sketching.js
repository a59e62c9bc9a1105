// Drawing a story's sketch on the page as a student does, by mouse or finger, at the graph's
// places and heights.
import { readFileSync } from "node:fs";
import path from "node:path";
import { kRepoDir } from "./browser.js";
import { settled } from "./exercise-page.js";
import { kFrames } from "./expected-texts.js";

// Each story's graph as a student draws it: [place across, height up] in hundredths, by problem.
export const kSketches = JSON.parse(readFileSync(path.join(kRepoDir, "tests", "data", "sketches.json"), "utf8"));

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

// The sketch along the points, in small steps as a hand moves (ten between each two points, or
// a move every `every` CSS pixels, as a slow hand makes them), by mouse or by finger; in a frame
// of the page when `frame` is given.
export async function drawSketch(page, layout, points, { finger = false, frame = page, every = null } = {}) {
  const offset = frame === page ? [0, 0] : await (await frame.frameElement()).evaluate((e) => {
    const r = e.getBoundingClientRect();
    return [r.left + e.clientLeft, r.top + e.clientTop];
  });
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
  const first = await screenPoint(frame, layout, points[0], offset);
  if (finger) await page.touchscreen.touchStart(...first);
  else {
    await page.mouse.move(...first);
    await page.mouse.down();
  }
  // A finger at a hand's pace, one move a frame, and at rest before it lifts: a finger lifted
  // at speed flings, and Chrome takes the next tap to stop the fling.
  const pace = () => new Promise((resolve) => setTimeout(resolve, finger ? 16 : 0));
  for (const step of steps) {
    const at = await screenPoint(frame, layout, step, offset);
    if (finger) await page.touchscreen.touchMove(...at);
    else await page.mouse.move(...at);
    await pace();
  }
  if (finger) {
    await new Promise((resolve) => setTimeout(resolve, 150));
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.up();
  }
  await settled(page);
}
