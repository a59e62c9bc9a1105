// A practice problem through the exported API from a fixed seed: the first problem
// comes from the first pool, each wrong pick gets "no" and its problem's message, the
// right pick leaves the correct curve on the canvas in its number's colour, and
// answers after it are ignored until Next Problem.
import { test } from "node:test";
import assert from "node:assert/strict";

import { controlOf, digitKey, makeExercise, pixelAt, rgba } from "./engine.mjs";
import { lesson, problem } from "./lesson.mjs";

// The first pool's problems: story, slot 1's label anchor and the two wrong curves' messages
// from the problem table, with the correct curve's check points and straight pieces (in
// percent of the frame's width right of and height above its origin).
const withTexts = (number, points, lines) => {
  const row = problem(number);
  return { problem: number, story: row.story, anchor: row.anchors[0], points, lines, messages: [row.messages[2], row.messages[3]] };
};
const firstPool = [
  withTexts(2, [[29.12, 47.29], [30, 47.29], [30.53, 47.14]], [[[30.53, 47.14], [100, 0]]]),
  withTexts(12, [[100, 80]], [[[0.18, 0.29], [100, 80]]]),
  withTexts(13, [[0.18, 90], [100, 10]], [[[0.18, 90], [100, 10]]]),
  withTexts(19, [[0.18, 68.57]], [[[0.18, 68.57], [65, 0]]]),
  withTexts(20, [[1.47, 77], [50, 30], [98.53, 77]], []),
];

const frame = lesson.frames.large;
const colourOf = { 1: rgba.red, 2: rgba.green, 3: rgba.blue };
const onFrame = ([px, py]) => [frame.originX + (px / 100) * frame.width, frame.originY - (py / 100) * frame.height];
const lerp = (a, b, t) => [a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])];

// Points on the correct curve, none inside slot 1's cleared label spot or on an axis.
function curvePoints(entry) {
  const along = entry.lines.flatMap(([a, b]) => [0.25, 0.5, 0.75].map((t) => lerp(a, b, t)));
  const [ax, ay] = onFrame(entry.anchor);
  const clear = ([x, y]) =>
    !(x >= ax - 1 && x <= ax + 16 && y >= ay - 1 && y <= ay + 16) && x > frame.originX + 1 && y < frame.originY - 2;
  return [...entry.points, ...along].map(onFrame).filter(clear);
}

function practice(seed) {
  const exercise = makeExercise({ seed });
  exercise.load(2);
  return exercise;
}

function problemOnScreen(exercise) {
  const story = controlOf(exercise, exercise.view(), "lblStory").text;
  const entry = firstPool.find((p) => p.story === story);
  assert.ok(entry, `"${story}" is a story of the first pool`);
  return entry;
}

// Picks 1, 2, 3 in turn until one is right; returns the right number.
function solve(exercise, entry) {
  for (const n of [1, 2, 3]) {
    exercise.key(digitKey(n));
    const view = exercise.view();
    if (controlOf(exercise, view, "lblRight", n).visible) return n;
    assert.equal(controlOf(exercise, view, "lblNo", n).visible, true, `"no" under ${n}`);
    assert.equal(controlOf(exercise, view, "lblNo", n).text, "no");
    const said = controlOf(exercise, view, "lblErrorMess").text;
    const expected = entry.messages.map(([first, second]) => `Graph ${n}${first}\n${second}`);
    assert.ok(expected.includes(said), `message for ${n}: ${JSON.stringify(said)}`);
  }
  assert.fail("no number was right");
}

// Solves the problem on screen and checks what the right answer leaves.
function solveAndCheck(exercise) {
  const entry = problemOnScreen(exercise);
  const right = solve(exercise, entry);
  const view = exercise.view();
  assert.equal(controlOf(exercise, view, "lblRight", right).text, "Right!");
  assert.equal(controlOf(exercise, view, "btnNextProblem").visible, true);
  assert.equal(view.defaultButton, "btnNextProblem");
  for (const n of [1, 2, 3]) assert.equal(controlOf(exercise, view, "lblGRAnsClick", n).visible, false);
  const points = curvePoints(entry);
  assert.ok(points.length >= 3, `problem ${entry.problem} has points to look at`);
  for (const [x, y] of points) {
    assert.deepEqual(pixelAt(exercise, x, y), colourOf[right], `problem ${entry.problem} at (${x}, ${y})`);
  }
  return entry.problem;
}

test("the first five problems are the first pool's, each asked, judged and solved", () => {
  const exercise = practice(1);
  const view = exercise.view();
  assert.equal(view.caption, lesson.captions.practice);
  assert.equal(controlOf(exercise, view, "lblWhichGraph").text, "Which graph?");
  for (const n of [1, 2, 3]) assert.equal(controlOf(exercise, view, "lblAnsClick", n).text, String(n));
  const played = [];
  for (let i = 0; i < firstPool.length; i++) {
    played.push(solveAndCheck(exercise));
    assert.equal(exercise.pressDefault(), true);
  }
  assert.deepEqual(played.sort((a, b) => a - b), firstPool.map((p) => p.problem));
});

test("after the right answer, answers wait for Next Problem, which asks another", () => {
  const exercise = practice(7);
  const first = problemOnScreen(exercise);
  const right = solve(exercise, first);
  const before = { view: exercise.view(), version: exercise.canvasVersion() };
  for (const n of [1, 2, 3]) {
    exercise.key(digitKey(n));
    exercise.click("lblAnsClick", n);
    exercise.click("lblGRAnsClick", n);
  }
  exercise.click("btnContinue", 0);
  exercise.click("btnReviewMissed", 0);
  assert.deepEqual(exercise.view(), before.view);
  assert.equal(exercise.canvasVersion(), before.version);

  assert.equal(exercise.pressDefault(), true);
  const next = problemOnScreen(exercise);
  assert.notEqual(next.problem, first.problem);
  assert.equal(controlOf(exercise, exercise.view(), "lblRight", right).visible, false);
  assert.equal(controlOf(exercise, exercise.view(), "btnNextProblem").visible, false);
});

test("the same seed plays the same problems", () => {
  const order = (seed) => {
    const exercise = practice(seed);
    return firstPool.map(() => {
      const entry = problemOnScreen(exercise);
      solve(exercise, entry);
      exercise.pressDefault();
      return entry.problem;
    });
  };
  assert.deepEqual(order(3), order(3));
});
