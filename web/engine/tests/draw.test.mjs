// Draw the Story through the exported API: the story and its prompt, a sketch drawn by pointer
// in CSS pixels and by the arrows' pen with its tone, the check's verdict in words, and the
// sketch described for a screen reader.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Module, controlOf, makeExercise } from "./engine.mjs";
import { lesson, marking, problem, tracedSketches } from "./lesson.mjs";
import { translator } from "../../tests/support/catalogue.js";

const frame = lesson.frames.large;
// A place across (0 to 100) and a height (0 to 100) on the large layout's graph, in CSS pixels.
const onGraph = (place, height) => [frame.originX + (place / 100) * frame.width, frame.originY - (height / 100) * frame.height];

function stories(seed = 2) {
  const exercise = makeExercise({ seed });
  exercise.load(3);
  return exercise;
}

const storyOnScreen = (exercise) => {
  const story = controlOf(exercise, exercise.view(), "lblStory").text;
  return Array.from({ length: 20 }, (_, i) => i + 1).find((n) => problem(n).story === story);
};

const message = (exercise) => controlOf(exercise, exercise.view(), "lblErrorMess").text;

// Draws through the points in one drag, a few pixels at a time as a hand moves.
function drag(exercise, points) {
  exercise.pointerDown(...onGraph(...points[0]));
  for (let i = 1; i < points.length; i++) {
    const [p0, h0] = points[i - 1];
    const [p1, h1] = points[i];
    for (let t = 0.25; t <= 1; t += 0.25) exercise.pointerMove(...onGraph(p0 + t * (p1 - p0), h0 + t * (h1 - h0)));
  }
  exercise.pointerUp();
}

test("the story waits for its sketch: the prompt, Check as the default button, Clear, and no numbers", () => {
  const exercise = stories();
  const view = exercise.view();
  assert.equal(view.caption, lesson.captions.draw);
  assert.equal(view.program, "draw");
  assert.ok(storyOnScreen(exercise));
  assert.equal(controlOf(exercise, view, "lblDrawPrompt").visible, true);
  assert.equal(controlOf(exercise, view, "lblDrawPrompt").text, "Draw the graph of the story.");
  assert.equal(view.defaultButton, "btnCheck");
  for (const n of [1, 2, 3]) assert.equal(controlOf(exercise, view, "lblAnsClick", n).visible, false);
  assert.equal(view.graphDescription, "Nothing drawn yet.");
  exercise.click("btnCheck", 0);
  assert.equal(message(exercise), "Draw the graph first: press and drag from left to right.");
});

test("a sketch by pointer is judged: a wrong one gives the story's reason, and Next Story goes on", () => {
  const exercise = stories();
  // Problem 12's income starts at zero; this graph starts halfway up.
  while (storyOnScreen(exercise) !== 12) {
    drag(exercise, [[0, 50], [100, 50]]);
    exercise.click("btnCheck", 0);
    exercise.pressDefault();
  }
  drag(exercise, [[0, 50], [100, 90]]);
  assert.equal(exercise.view().graphDescription, "Your graph starts above zero; rises; ends above zero.");
  exercise.click("btnCheck", 0);
  assert.equal(message(exercise), "Your graph does not start at zero, but there is no income before the first hour.");
  assert.equal(exercise.view().defaultButton, "btnNextStory");
  assert.equal(controlOf(exercise, exercise.view(), "btnCheck").visible, false);
  // The sketch is judged once: drawing and checking again change nothing.
  const before = exercise.view();
  drag(exercise, tracedSketches[12]);
  exercise.click("btnCheck", 0);
  assert.deepEqual(exercise.view(), before);
});

test("the arrows draw with a pen that sounds its height, and D reads the sketch", () => {
  const exercise = stories(5);
  assert.equal(exercise.penTone().length, 0, "no pen yet");
  exercise.pen(1);  // down from halfway
  const low = exercise.penTone();
  exercise.pen(0);
  exercise.pen(0);
  const high = exercise.penTone();
  assert.ok(low.length > 0 && high.length === low.length);
  // A higher pen sounds higher: more zero crossings in the same time.
  const crossings = (tone) => tone.reduce((n, v, i) => n + (i > 0 && Math.sign(v) !== Math.sign(tone[i - 1]) ? 1 : 0), 0);
  assert.ok(crossings(high) > crossings(low));
  for (let i = 0; i < 25; i++) exercise.pen(3);
  exercise.pen(2);
  exercise.key("d".charCodeAt(0));
  assert.equal(message(exercise), "Your graph starts above zero; stays level; ends above zero.");
  exercise.click("btnClear", 0);
  assert.equal(exercise.view().graphDescription, "Nothing drawn yet.");
  assert.equal(Module.parseProblems("1").error, "", "the module still answers");
});


test("the marking table: sketches a teacher marks right are right, and each ruled-out mistake gets its reason", () => {
  for (const [verdict, entries] of [["right", marking.right], ["wrong", marking.wrong]]) {
    for (const entry of entries) {
      const exercise = makeExercise({ seed: 2 });
      exercise.chooseProblems([entry.story]);
      exercise.load(3);
      drag(exercise, entry.sketch);
      exercise.click("btnCheck", 0);
      const shown = message(exercise).split("\n")[0];
      assert.equal(shown, verdict === "right" ? "Right!" : entry.reason, `story ${entry.story}: ${entry.how ?? entry.what}`);
    }
  }
});

test("all twenty stories drawn by pointer are right in every language, and the program ends with no review", () => {
  for (const language of ["en", "es", "de"]) {
    Module.chooseLanguage([language]);
    const t = translator(language);
    const byStory = new Map(lesson.problems.map((p) => [t(p.story), p.number]));
    const exercise = stories(9);
    const drawn = [];
    while (drawn.length < 20) {
      const story = byStory.get(controlOf(exercise, exercise.view(), "lblStory").text);
      assert.ok(story, `${language}: a story of the bank after ${drawn.join(",")}`);
      drawn.push(story);
      drag(exercise, tracedSketches[story]);
      exercise.pressDefault();
      // The last check ends the program at once, its closing message under the verdict.
      const last = drawn.length === 20;
      const closing = last ? lesson.closing.large.split("\n").map((line) => t(line)) : [];
      assert.equal(message(exercise), [t("Right!"), ...closing].join("\n"), `${language}: story ${story}`);
      assert.equal(exercise.lastPick().right, true);
      assert.equal(exercise.lastPick().problem, story);
      assert.equal(exercise.lastPick().finished, last);
      assert.equal(exercise.pressDefault(), !last, "Next Story, while a story is left");
    }
    assert.deepEqual([...drawn].sort((a, b) => a - b), Array.from({ length: 20 }, (_, i) => i + 1));
    assert.ok(exercise.finished());
    exercise.delete();
  }
  Module.chooseLanguage(["en"]);
});
