// The page's record of a session in the few characters a learning platform keeps for a relaunch:
// a whole practice with misses and a whole attempt of Draw the Story drawn by a slow hand, played
// on the engine, measured and read back to the same screen; a place no run could make is refused.
import { test } from "node:test";
import assert from "node:assert/strict";

import { decodeSession, encodeSession, sessionNames } from "../../site/session-code.js";
import { RecordedExercise } from "../../site/recorded-exercise.js";
import { Module, controlOf, makeExercise } from "./engine.mjs";
import { lesson, problem, tracedSketches } from "./lesson.mjs";

// The recorded exercise listens for the page being left; under Node nothing leaves.
globalThis.addEventListener ??= () => {};

test("a whole practice with misses keeps its place in far fewer than SCORM 1.2's 4,096 characters", () => {
  const exercise = makeExercise({ layout: "small", seed: 11 });
  const names = sessionNames(Module);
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

// Stories a straight rise from the bottom to the top tells wrongly: they fall or stay level.
const kRiseIsWrong = new Set([8, 13, 14, 19]);
const kStraightRise = [[0, 0], [100, 100]];

function recordedStories(seed) {
  const make = () => makeExercise({ layout: "large", seed });
  const run = { search: "", layout: "large", seed, problems: [] };
  const picks = [];
  const recorded = (inputs = []) => new RecordedExercise(make, run, 1, inputs, (input, { pick }) => pick && picks.push([pick.problem, pick.right]));
  return { recorded, picks };
}

const frame = lesson.frames.large;
const storyOnScreen = (exercise) => {
  const story = controlOf(exercise, exercise.view(), "lblStory").text;
  return Array.from({ length: 20 }, (_, i) => i + 1).find((n) => problem(n).story === story);
};

// A slow hand: a move every 1.5 CSS pixels along the way, in whole pixels as the page gives them.
function drawSlowly(exercise, points, upTo = 100) {
  const at = ([place, height]) => [frame.originX + (place / 100) * frame.width, frame.originY - (height / 100) * frame.height];
  exercise.pointerDown(...at(points[0]).map(Math.round));
  for (let i = 1; i < points.length; i++) {
    const [x0, y0] = at(points[i - 1]);
    const [x1, y1] = at(points[i]);
    const steps = Math.ceil(Math.hypot(x1 - x0, y1 - y0) / 1.5);
    for (let s = 1; s <= steps && points[i - 1][0] + ((points[i][0] - points[i - 1][0]) * s) / steps <= upTo; s++) {
      exercise.pointerMove(Math.round(x0 + ((x1 - x0) * s) / steps), Math.round(y0 + ((y1 - y0) * s) / steps));
    }
  }
  exercise.pointerUp();
}

const sameScreen = (a, b, what) => {
  assert.deepEqual(b.view(), a.view(), what);
  assert.deepEqual(Array.from(b.canvasPixels()), Array.from(a.canvasPixels()), what);
};

test("a whole attempt of Draw the Story drawn by a slow hand keeps its place in 2,000 characters, and each place comes back", () => {
  const names = sessionNames(Module);
  const { recorded, picks } = recordedStories(5);
  const exercise = recorded();
  exercise.load(3);
  let longest = 0;
  let moves = 0;
  const missed = new Set();
  // A place comes back to the same screen, and the checks replayed are judged as they were.
  const comesBack = (what) => {
    const text = encodeSession(exercise.keptPlace, names);
    longest = Math.max(longest, text.length);
    const judged = picks.splice(0);
    const again = recorded(decodeSession(text, names).inputs);
    sameScreen(exercise, again, what);
    assert.deepEqual(picks.splice(0), judged, `${what}: the same checks`);
    picks.push(...judged);
    again.engine.delete();
  };
  for (let stories = 0; !exercise.engine.finished() && stories < 30; stories++) {
    const story = storyOnScreen(exercise);
    // Drawn wrong the first time, right in the review.
    const wrong = kRiseIsWrong.has(story) && !missed.has(story);
    if (wrong) missed.add(story);
    const points = wrong ? kStraightRise : tracedSketches[story];
    const before = exercise.session.inputs.length;
    if (stories === 3) {
      drawSlowly(exercise, points, 50);
      comesBack("half a sketch");
      exercise.click("btnClear", 0);
    }
    drawSlowly(exercise, points);
    moves += exercise.session.inputs.length - before;
    exercise.click("btnCheck", 0);
    if (stories % 7 === 0) comesBack(`story ${stories + 1} checked`);
    for (const button of ["btnNextStory", "btnReviewMissed"]) {
      if (controlOf(exercise, exercise.view(), button).visible) exercise.click(button, 0);
    }
  }
  assert.ok(exercise.engine.finished(), "the attempt ended");
  assert.deepEqual(picks.filter(([, right]) => !right).map(([n]) => n).sort((a, b) => a - b), [...kRiseIsWrong].sort((a, b) => a - b));
  assert.equal(picks.length, 24, "twenty stories and the review of four");
  comesBack("the closing message");
  const text = encodeSession(exercise.keptPlace, names);
  console.log(`# ${exercise.session.inputs.length} inputs (${moves} of them drawing), 24 checks: ${text.length} characters at the end, ${longest} at the most`);
  assert.ok(longest <= 2000, `${longest} characters`);
  exercise.engine.delete();
});

test("a place kept by version 2 reads back with every kind of input, and is written the same", () => {
  const names = { ...sessionNames(Module), controls: ["btnCheck"] };
  // Practice opened; 3 typed, then "x" (120, "3c" in base 36); Enter; a click on the first
  // control's element 0; closed; Draw the Story opened, a sketch of heights 0, none and 20, and
  // the verdicts of two checks.
  const text = "2~small~a~3,4~L23K3c.DC0.0UL3S000-1jk.V1V0";
  const session = decodeSession(text, names);
  assert.deepEqual(session, {
    layout: "small", seed: 10, problems: [3, 4],
    inputs: [["load", 2], ["key", 51], ["key", 120], ["pressDefault"], ["click", "btnCheck", 0], ["unload"],
      ["load", 3], ["sketch", [0, null, 20]], ["verdict", true], ["verdict", false]],
  });
  assert.equal(encodeSession(session, names), text);
  assert.throws(() => encodeSession({ ...session, inputs: [["pointerMove", 3, 4]] }, names), RangeError, "a move is never kept");
});

test("a place no run could make is refused, not replayed", () => {
  const names = { ...sessionNames(Module), controls: ["btnCheck"] };
  const good = "2~large~5~~L3S000-1jk.C0.0";
  assert.deepEqual(decodeSession(good, names).inputs, [["load", 3], ["sketch", [0, null, 20]], ["click", "btnCheck", 0]]);
  for (const [text, why] of [
    ["2~large~zzzzzzz~~L3", "a seed past 32 bits"],
    ["2~large~5~0~L3", "problem 0"],
    ["2~large~5~21~L3", "problem 21"],
    ["2~large~5~-3~L3", "a negative problem"],
    ["2~large~5~4,2~L3", "problems out of order"],
    ["2~wide~5~~L3", "a layout there is none of"],
    ["2~large~5~~L9", "a program there is none of"],
    ["2~large~5~~L3S7pt.", "a height over the top"],
    ["2~large~5~~L3S-1.", "a height cut short"],
    ["2~large~5~~L3C5.0", "a control there is none of"],
    ["2~large~5~~", "no input"],
    ["1~large~5~~L3", "another version's place"],
  ]) {
    assert.equal(decodeSession(text, names), null, why);
  }
});
