// The Watch view through the exported API: the input that asked to watch names the offered graph
// (and the next input no longer does), the view opened for it has its texts, a sweep whose
// pictures move and end finished, a live line that changes with the runs, the five still places
// and a tone as long as the sweep; and opening and playing it changes nothing in the exercise.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Module, controlOf, digitKey, makeExercise } from "./engine.mjs";
import { lesson, problem } from "./lesson.mjs";

const kSlots = { a: 0, b: 1, c: 2 };
const scene = 0;
const graph = 1;

// The practice on problem 12, with the wrong pick `wrong` made (its curve is "b" or "c").
function wrongPick({ ratio = 1 } = {}) {
  const exercise = makeExercise({ seed: 4, ratio });
  exercise.chooseProblems([12]);
  exercise.load(2);
  for (const n of [1, 2, 3]) {
    exercise.key(digitKey(n));
    const [pick] = exercise.events();
    if (!pick.right) return { exercise, pick };
  }
  throw new Error("no wrong pick");
}

// The Watch view of the wrong pick's graph, opened by its button, for `play`; deleted after it.
function watchingWrongPick(play, options) {
  const { exercise, pick } = wrongPick(options);
  exercise.click("btnWatch", 0);
  const watch = exercise.openWatch();
  try {
    play(watch, exercise, pick);
  } finally {
    watch.delete();
    exercise.delete();
  }
}

const pixelsOf = (watch, picture) => Uint8Array.from(watch.pixels(picture));
const inked = (pixels) => pixels.some((value, i) => i % 4 !== 3 && value !== 255);

test("a click on Watch and the W key each ask for the offered graph, once, and nothing else does", () => {
  const { exercise, pick } = wrongPick();
  assert.equal(exercise.watchAsked(), null, "the pick itself asks for nothing");
  assert.equal(exercise.openWatch(), null, "so there is nothing to open");
  assert.equal(exercise.keyInput({ character: 119, name: "w", keypad: false, digitRow: 0, shift: false, ctrl: false, alt: false, meta: false }).effect,
    "watch", "W watches while a graph is offered");
  const offered = { button: "btnWatch", story: 12, graph: "shape", shape: problem(12).shapes[kSlots[pick.curve]] };
  for (const [how, ask] of [["the button", () => exercise.click("btnWatch", 0)], ["the W key", () => exercise.askToWatch()]]) {
    ask();
    assert.deepEqual(exercise.watchAsked(), offered, `${how} asks for the picked graph as the story's`);
    assert.deepEqual(exercise.events(), [], `${how} judges nothing`);
    exercise.key(120);
    assert.equal(exercise.watchAsked(), null, `after ${how}, the next input asks for nothing`);
  }
  exercise.delete();
});

test("the view's texts are the button's caption, the story, the graph's captions, Replay and Close", () => {
  watchingWrongPick((watch, exercise, pick) =>
    assert.deepEqual(watch.texts(), {
      title: `Watch graph ${pick.number}`,
      story: problem(12).story,
      vertical: problem(12).up,
      horizontal: problem(12).across,
      replay: "Replay",
      close: "Close",
    }));
});

test("the sweep moves the scene and the graph's cursor, ends finished, and starts again at 0", () => {
  watchingWrongPick((watch, exercise) => {
    const before = exercise.view();
    const seconds = watch.sweepSeconds();
    assert.ok(seconds >= 3 && seconds <= 5, `about four seconds, not ${seconds}`);
    for (const picture of [scene, graph]) watch.size(picture, 200, 150, 1);
    const frames = [0, 0.5, 0.75].map((part) => {
      watch.setTime(part * seconds);
      assert.equal(watch.finished(), false, `not finished at ${part} of the sweep`);
      watch.paint();
      return [pixelsOf(watch, scene), pixelsOf(watch, graph)];
    });
    for (const [s, g] of frames) assert.ok(inked(s) && inked(g), "both pictures show something");
    for (const picture of [scene, graph]) {
      assert.notDeepEqual(frames[0][picture], frames[1][picture], `the ${["scene", "graph"][picture]} moves`);
      assert.notDeepEqual(frames[1][picture], frames[2][picture], `and moves on`);
    }
    watch.setTime(seconds + 1);
    assert.ok(watch.finished() && watch.place() === 1, "after the sweep it is finished at the right edge");
    watch.setTime(0);
    assert.ok(!watch.finished() && watch.place() === 0, "Replay starts it again");
    assert.deepEqual(exercise.view(), before, "watching changed nothing in the window");
  });
});

test("the pictures are drawn at the device's pixels, only what a frame changed is handed on", () => {
  for (const ratio of [1, 2, 3]) {
    watchingWrongPick((watch) => {
      watch.size(scene, 160, 120, ratio);
      watch.size(graph, 200, 150, ratio);
      assert.deepEqual([watch.width(scene), watch.height(scene), watch.width(graph), watch.height(graph)],
        [160 * ratio, 120 * ratio, 200 * ratio, 150 * ratio], `at ratio ${ratio}`);
      watch.paint();
      assert.deepEqual(watch.takeChange(graph), { left: 0, top: 0, width: 200 * ratio, height: 150 * ratio }, "the first frame is whole");
      watch.setTime(1);
      watch.paint();
      const changed = watch.takeChange(graph);
      assert.ok(changed.width > 0 && changed.width * changed.height <= 200 * 150 * ratio * ratio, "a later frame hands on what it drew");
    }, { ratio });
  }
});

test("the live line follows the runs: each run's line once, in order, and the stills read them", () => {
  watchingWrongPick((watch) => {
    const told = watch.told();
    assert.ok(told.length >= 1 && told.every((line) => line.length > 0), "every run has a line");
    const heard = [];
    let index = null;
    for (let t = 0; t <= watch.sweepSeconds(); t += 1 / 60) {
      watch.setTime(t);
      if (watch.tellingIndex() === index) continue;
      index = watch.tellingIndex();
      if (index >= 0) heard.push([index, watch.telling()]);
    }
    assert.deepEqual(heard, told.map((line, i) => [i, line]), "one line a run, left to right");
    assert.deepEqual(watch.stillPlaces(), [0, 0.25, 0.5, 0.75, 1], "five moments from the start to the end");
    assert.equal(watch.tone().length, Math.round(watch.sweepSeconds() * Module.toneRate()), "the tone lasts the sweep");
  });
});

test("each program offers its graph: the right pick, both of Draw the Story's, the introduction's speed graph", () => {
  const cases = [];
  // The practice's right pick: the story's own curve.
  const practice = makeExercise({ seed: 4 });
  practice.chooseProblems([12]);
  practice.load(2);
  for (const n of [1, 2, 3]) {
    practice.key(digitKey(n));
    if (practice.events()[0]?.right) break;
  }
  practice.click("btnWatch", 0);
  cases.push(["the right pick", practice, { button: "btnWatch", story: 12, graph: "shape", shape: problem(12).shapes[0] }]);
  // Draw the Story after a check: the student's sketch and the story's graph.
  const draw = makeExercise({ seed: 2 });
  draw.load(3);
  const story = lesson.problems.find((p) => p.story === controlOf(draw, draw.view(), "lblStory").text).number;
  const frame = lesson.frames.large;
  const across = (place) => frame.originX + place * frame.width;
  draw.pointerDown(across(0), frame.originY - frame.height / 2);
  for (let place = 0.05; place <= 1; place += 0.05) draw.pointerMove(across(place), frame.originY - frame.height / 2);
  draw.pointerUp();
  draw.click("btnCheck", 0);
  draw.click("btnWatch", 0);
  cases.push(["the sketch", draw, { button: "btnWatch", story, graph: "sketch", shape: 0 }]);
  // The introduction's speed graph, after its first two questions.
  const introduction = makeExercise();
  introduction.load(1);
  introduction.click("btnTallerShorter", 0);
  introduction.pressDefault();
  introduction.key(digitKey(1));
  introduction.click("btnContinue", 0);
  introduction.key(digitKey(3));
  introduction.pressDefault();
  introduction.askToWatch();
  cases.push(["the speed graph", introduction, { button: "btnWatch", story: 1, graph: "carSpeed", shape: 0 }]);
  for (const [what, exercise, offered] of cases) {
    assert.deepEqual(exercise.watchAsked(), offered, what);
    const watch = exercise.openWatch();
    watch.size(scene, 100, 75, 1);
    watch.paint();
    assert.ok(inked(pixelsOf(watch, scene)), `${what} plays a scene`);
    watch.delete();
  }
  draw.click("btnWatchStory", 0);
  assert.deepEqual(draw.watchAsked(), { button: "btnWatchStory", story, graph: "shape", shape: story }, "the story's graph");
  for (const exercise of [practice, draw, introduction]) exercise.delete();
});
