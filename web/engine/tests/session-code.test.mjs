// The page's record of a session in the few characters a learning platform keeps for a relaunch:
// a whole practice with misses, played on the engine by finger, measured against SCORM 1.2's
// 4,096 characters and read back as the same inputs.
import { test } from "node:test";
import assert from "node:assert/strict";

import { clickNames, decodeSession, encodeSession } from "../../site/session-code.js";
import { Module, makeExercise } from "./engine.mjs";
import { lesson } from "./lesson.mjs";

test("a whole practice with misses keeps its place in far fewer than SCORM 1.2's 4,096 characters", () => {
  const exercise = makeExercise({ layout: "small", seed: 11 });
  const names = clickNames(Module.form("small"));
  const controlOf = (name, index) => exercise.view().controls[exercise.form().controls.findIndex((c) => c.name === name && c.index === index)];
  // By finger: the numbers on the graph tapped in turn from 3 down (and round), starting one
  // lower at each problem, until one is right; each button tapped; a stray key on every problem.
  const inputs = [["load", 2]];
  const run = (input) => {
    inputs.push(input);
    exercise[input[0]](...input.slice(1));
  };
  run(["load", 2]);
  inputs.shift();
  for (let k = 0; inputs.length < 2000; k++) {
    run(["key", 120]);
    for (const n of [3, 2, 1, 3, 2].slice(k % 3, k % 3 + 3)) {
      run(["click", "lblGRAnsClick", n]);
      if (controlOf("lblRight", n).visible) break;
    }
    const button = ["btnNextProblem", "btnReviewMissed"].find((name) => controlOf(name, 0).visible);
    if (!button) break;
    run(["click", button, 0]);
  }
  assert.ok(exercise.lastPick().finished, "the practice ended");
  const session = { layout: "small", seed: 11, problems: [], inputs };
  const text = encodeSession(session, names);
  console.log(`# ${inputs.length} inputs, ${exercise.pickCount()} picks: ${text.length} characters`);
  assert.ok(text.length <= 4096);
  assert.deepEqual(decodeSession(text, names), session);
  assert.equal(decodeSession(`${text}Z`, names), null, "a place that is none");
  exercise.delete();
});

test("a pass of twenty stories drawn by finger keeps its place, exactly, in SCORM 1.2's 4,096 characters", () => {
  const exercise = makeExercise({ layout: "small", seed: 11 });
  const names = clickNames(Module.form("small"));
  const frame = lesson.frames.small;
  const inputs = [];
  const run = (input) => {
    inputs.push(input);
    exercise[input[0]](...input.slice(1));
  };
  run(["load", 3]);
  // A hand's drag across the graph in about a second, a move a frame in whole pixels as the page
  // gives them, wobbling a pixel; halfway a flick of several frames' way in one move.
  const at = (i) => [Math.round(frame.originX + (frame.width * i) / 60),
    Math.round(frame.originY - frame.height * (0.2 + (0.6 * i) / 60)) + (i % 3) - 1];
  for (let story = 0; story < 20; story++) {
    run(["pointerDown", ...at(0)]);
    for (let i = 1; i <= 60; i++) if (i <= 29 || i >= 35) run(["pointerMove", ...at(i)]);
    run(["pointerUp"]);
    run(["click", "btnCheck", 0]);
    run(["pressDefault"]);
  }
  const session = { layout: "small", seed: 11, problems: [], inputs };
  const text = encodeSession(session, names);
  console.log(`# ${inputs.length} inputs, ${exercise.pickCount()} checks: ${text.length} characters`);
  assert.equal(exercise.pickCount(), 20);
  assert.ok(text.length <= 4096);
  assert.ok(text.includes("M"), "the flick is written as a place of its own");
  const read = decodeSession(text, names);
  assert.deepEqual(read, session);
  // Replayed from the text, the session reaches the same screen.
  const again = makeExercise({ layout: "small", seed: 11 });
  for (const [method, ...args] of read.inputs) again[method](...args);
  assert.deepEqual(again.view(), exercise.view());
  assert.deepEqual(Array.from(again.canvasPixels()), Array.from(exercise.canvasPixels()));
  exercise.delete();
  again.delete();
});

test("moves from a place between pixels, or of a long step, keep their places", () => {
  const names = ["btnCheck"];
  const session = { layout: "large", seed: 3, problems: [], inputs: [
    ["load", 3], ["pointerDown", 100.5, 200.3], ["pointerMove", 101.5, 200.3], ["pointerMove", 102, 201],
    ["pointerMove", 103, 202], ["pointerMove", 121, 202], ["pointerMove", 121, 184], ["pointerMove", 103, 202],
    ["pointerUp"], ["pointerDown", 300, 300], ["pointerMove", 301, 299], ["pen", 2], ["pointerMove", 302, 298],
  ] };
  const text = encodeSession(session, names);
  assert.deepEqual(decodeSession(text, names), session);
  assert.equal(decodeSession("1~large~3~~L3mii.", names), null, "a run with no place before it");
});
