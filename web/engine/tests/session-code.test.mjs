// The page's record of a session in the few characters a learning platform keeps for a relaunch:
// a whole practice with misses, played on the engine by finger, measured against SCORM 1.2's
// 4,096 characters and read back as the same inputs.
import { test } from "node:test";
import assert from "node:assert/strict";

import { clickNames, decodeSession, encodeSession } from "../../site/session-code.js";
import { Module, makeExercise } from "./engine.mjs";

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
