// The introduction's first screens through the exported API: texts as the program
// words them, the vertical caption laid out in the caption face's line height, the
// first three height graphs on the canvas, and input at the wrong moment ignored.
import { test } from "node:test";
import assert from "node:assert/strict";

import { advanceOf, controlOf, digitKey, makeExercise, pixelAt, rgba, visibleTexts } from "./engine.mjs";
import { lineHeight } from "./font_line_height.mjs";
import { lesson } from "./lesson.mjs";

const captionFace = "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf";
const captionPx = (12 * 96) / 72;
const captionBoxHeight = 4365 / 15;

const intro = lesson.introduction;
const texts = {
  caption: lesson.captions.introduction,
  firstGraph: intro.firstGraph,
  afterTaller: intro.taller,
  afterShorter: intro.shorter,
  question1: intro.questions[1],
  question1Wrong: intro.question1Wrong,
  question1Right: intro.question1Right,
};

// Points of the large layout's height graphs in CSS pixels, each away from the others
// and from the axes: the rising green line of the start, the falling red line and the
// level blue line of step 1 (drawn thick: the second pass one pixel lower).
const onLine = (from, to, t) => [from[0] + t * (to[0] - from[0]), from[1] + t * (to[1] - from[1])];
const rising = (t) => onLine([97, 385], [550.4, 36], t);
const falling = (t) => onLine([97, 70.99997], [664, 351], t);
const level = (t) => onLine([97, 176], [664, 176], t);

function startLesson(ratio = 1) {
  const exercise = makeExercise({ ratio });
  exercise.load(1);
  return exercise;
}

// Plays the start, "Taller" and Continue: question 1 waits for its answer.
function toQuestion1(ratio = 1) {
  const exercise = startLesson(ratio);
  exercise.click("btnTallerShorter", 0);
  assert.equal(exercise.pressDefault(), true);
  return exercise;
}

test("the first graph asks taller or shorter, with its captions", () => {
  const exercise = startLesson();
  const view = exercise.view();
  assert.equal(view.caption, texts.caption);
  assert.deepEqual(visibleTexts(exercise, view), {
    "btnTallerShorter(0)": "Taller",
    "btnTallerShorter(1)": "Shorter",
    "lblStoryIntro(0)": texts.firstGraph,
    "lblHaxis(0)": "time",
  });
  assert.equal(view.verticalWord, "height");
});

test("the vertical caption is one letter a line, centered in its box and on an m", () => {
  const view = startLesson().view();
  const line = lineHeight(captionFace, captionPx);
  const word = "height";
  assert.deepEqual(view.captionLines.map((l) => l.text), [...word]);
  view.captionLines.forEach((l, i) => {
    assert.ok(Math.abs(l.y - (0.5 * (captionBoxHeight - word.length * line) + i * line)) < 1e-3, `line ${i} at ${l.y}`);
    assert.ok(Math.abs(l.x - 0.5 * (advanceOf("m") - advanceOf(word[i]))) < 1e-3, `line ${i} at x ${l.x}`);
  });
});

test("Shorter is explained and Taller opens the way on", () => {
  const exercise = startLesson();
  exercise.click("btnTallerShorter", 1);
  let view = exercise.view();
  assert.equal(controlOf(exercise, view, "lblErrorMess").text, texts.afterShorter);
  assert.equal(controlOf(exercise, view, "btnContinue").visible, false);
  exercise.click("btnTallerShorter", 0);
  view = exercise.view();
  assert.equal(controlOf(exercise, view, "lblErrorMess").text, texts.afterTaller);
  assert.equal(controlOf(exercise, view, "btnContinue").visible, true);
  assert.equal(view.defaultButton, "btnContinue");
});

test("question 1 shows three numbered graphs and judges the answers", () => {
  const exercise = toQuestion1();
  let view = exercise.view();
  assert.equal(controlOf(exercise, view, "lblStoryIntro").text, texts.question1);
  for (const n of [1, 2, 3]) {
    assert.equal(controlOf(exercise, view, "lblAnsClick", n).visible, true);
    assert.equal(controlOf(exercise, view, "lblGRAnsClick", n).visible, true);
  }
  const label1 = controlOf(exercise, view, "lblGRAnsClick", 1);
  assert.deepEqual([label1.left, label1.top], [121, 50]);

  exercise.key(digitKey(2));
  view = exercise.view();
  assert.equal(controlOf(exercise, view, "lblErrorMess").text, texts.question1Wrong);
  assert.equal(controlOf(exercise, view, "lblNo", 2).visible, true);

  exercise.click("lblAnsClick", 1);
  view = exercise.view();
  assert.equal(controlOf(exercise, view, "lblErrorMess").text, texts.question1Right);
  assert.equal(controlOf(exercise, view, "lblRight", 1).visible, true);
  assert.equal(controlOf(exercise, view, "lblRight", 1).text, "Right!");
  assert.equal(controlOf(exercise, view, "btnContinue").visible, true);
});

for (const ratio of [1, 2]) {
  test(`the height graphs are drawn in their colours at pixel ratio ${ratio}`, () => {
    const exercise = toQuestion1(ratio);
    assert.equal(exercise.canvasWidth(), 765 * ratio);
    assert.equal(exercise.canvasHeight(), 575 * ratio);
    const cases = [
      ...[0.1, 0.25, 0.7, 0.9].map((t) => [falling(t), rgba.red, `falling line at ${t}`]),
      ...[0.05, 0.2, 0.4].map((t) => [rising(t), rgba.green, `rising line at ${t}`]),
      ...[0.1, 0.6, 0.95].map((t) => [level(t), rgba.blue, `level line at ${t}`]),
      ...[[300, 120], [600, 300]].map((p) => [p, rgba.white, `background at ${p}`]),
    ];
    for (const [[x, y], colour, where] of cases) assert.deepEqual(pixelAt(exercise, x, y, ratio), colour, where);
  });
}

test("input at the wrong moment changes nothing", () => {
  const cases = [
    ["a number key before any question", startLesson, (e) => e.key(digitKey(1))],
    ["a click on a hidden number", startLesson, (e) => e.click("lblAnsClick", 1)],
    ["Continue while hidden", startLesson, (e) => e.click("btnContinue", 0)],
    ["Enter while no default button shows", startLesson, (e) => assert.equal(e.pressDefault(), false)],
    ["a key that is no answer", toQuestion1, (e) => e.key(digitKey(4))],
    ["a click on a control that is no number", toQuestion1, (e) => e.click("lblStoryIntro", 1)],
    ["a number index out of range", toQuestion1, (e) => e.click("lblAnsClick", 7)],
    ["Next Problem in the introduction", toQuestion1, (e) => e.click("btnNextProblem", 0)],
    ["an answer after the right one", (r) => { const e = toQuestion1(r); e.key(digitKey(1)); return e; }, (e) => e.key(digitKey(3))],
  ];
  for (const [what, arrange, act] of cases) {
    const exercise = arrange(1);
    const before = { view: exercise.view(), version: exercise.canvasVersion() };
    act(exercise);
    assert.deepEqual(exercise.view(), before.view, what);
    assert.equal(exercise.canvasVersion(), before.version, what);
  }
});

test("the canvas version grows when the drawing changes", () => {
  const exercise = startLesson();
  const start = exercise.canvasVersion();
  exercise.click("btnTallerShorter", 0);
  assert.equal(exercise.canvasVersion(), start, "a message draws nothing");
  exercise.pressDefault();
  assert.ok(exercise.canvasVersion() > start, "step 1 draws two graphs");
});

test("listen: the graph a number names now, as two seconds of tone at Module.toneRate(); nothing before load", async () => {
  const { Module } = await import("./engine.mjs");
  const exercise = makeExercise();
  assert.equal(exercise.listen(1).length, 0, "no window, no tone");
  exercise.load(1);
  const first = exercise.listen(1);
  assert.ok(first instanceof Float32Array);
  assert.equal(first.length, 2 * Module.toneRate());
  assert.deepEqual(exercise.listen(3), first, "the first graph is the only one, for every key");
  exercise.click("btnTallerShorter", 0);
  exercise.pressDefault();
  assert.deepEqual(exercise.listen(2), first, "graph 2 is the first graph, still drawn");
  assert.notDeepEqual(exercise.listen(1), first, "graph 1 is the falling line");
  assert.equal(exercise.listen(4).length, 0);
  assert.equal(controlOf(exercise, exercise.view(), "lblNo", 1).visible, false, "listening answered nothing");
});
