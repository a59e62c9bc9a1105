// Reads a practice problem off the page: which of the twenty it is (by its story) and which
// number each curve slot carries, found from where the program description anchors the
// slots' number labels on the graph. Checks the correct curve's pixels after a right answer.
import assert from "node:assert/strict";
import { kCurvePoints } from "./curve-points.js";
import { kCurveColors, kFrames, kProblems, problemOfStory } from "./expected-texts.js";

// The problem on screen and the number of each slot (index 1 to 3; slot 1 is the right answer).
export function readProblem(window, layout) {
  const problem = problemOfStory(window.controls["lblStory-0"].text);
  assert.ok(problem, `an unknown story: ${window.controls["lblStory-0"].text}`);
  const f = kFrames[layout];
  const labels = [1, 2, 3].map((n) => window.controls[`lblGRAnsClick-${n}`]).filter((l) => l.visible);
  assert.equal(labels.length, 3, "three graph numbers on the graph");
  const slots = [null];
  // A label's box (375 x 300 twips) has its corner at the anchor; grown to be read on a small
  // screen, it keeps its middle there.
  const middle = (l) => [(l.left + l.right) / 2, (l.top + l.bottom) / 2];
  const off = (l, x, y) => Math.hypot(middle(l)[0] - x - 12.5, middle(l)[1] - y - 10);
  for (const anchor of problem.anchors) {
    const x = (f.originX + (f.width / 100) * anchor.x) * f.unitX;
    const y = (f.originY - (f.height / 100) * anchor.y) * f.unitY;
    const nearest = labels.reduce((a, b) => (off(a, x, y) <= off(b, x, y) ? a : b));
    assert.ok(off(nearest, x, y) < 2, `no number label at the anchor of problem ${problem.number}`);
    slots.push(Number(nearest.text));
  }
  assert.deepEqual([...slots.slice(1)].sort(), [1, 2, 3], `problem ${problem.number} numbers its slots ${slots}`);
  return { problem, slots };
}

// The problem on screen in a language, read by its story as `tr` translates it.
export function readTranslatedProblem(window, tr, layout = "large") {
  const shown = window.controls["lblStory-0"].text;
  const problem = Object.values(kProblems).find((p) => tr(p.story) === shown);
  assert.ok(problem, `no problem tells "${shown}"`);
  const english = { ...window, controls: { ...window.controls, "lblStory-0": { ...window.controls["lblStory-0"], text: problem.story } } };
  return readProblem(english, layout);
}

// Whether a pixel of the colour lies within `reach` device pixels of the point.
function colourNear(canvas, x, y, rgb, reach) {
  for (let dy = -reach; dy <= reach; ++dy) {
    for (let dx = -reach; dx <= reach; ++dx) {
      const px = canvas.at(Math.round(x) + dx, Math.round(y) + dy);
      if (px[0] === rgb[0] && px[1] === rgb[1] && px[2] === rgb[2]) return true;
    }
  }
  return false;
}

// After a right answer: the correct curve in its number's colour at its points, and nothing
// left of the two wrong curves' colours.
export function checkIsolatedCurve(canvas, layout, ratio, problem, slots) {
  const f = kFrames[layout];
  const rgb = kCurveColors[slots[1]];
  for (const [p, q] of kCurvePoints[problem.shapes[0]]) {
    const x = (f.originX + (f.width * p) / 100) * f.unitX * ratio;
    const y = (f.originY - (f.height * q) / 100) * f.unitY * ratio;
    assert.ok(colourNear(canvas, x, y, rgb, Math.max(2, Math.ceil(2 * ratio))),
      `problem ${problem.number}: curve ${problem.shapes[0]} is not ${rgb} at (${p}%, ${q}%)`);
  }
  for (const k of [2, 3]) {
    assert.equal(canvas.count(kCurveColors[slots[k]]), 0, `problem ${problem.number}: the wrong curve ${slots[k]} is left`);
  }
}
