// The exercise's inputs through the exported API: the engine lists each once, every listed
// input is a method of the exercise, and after each input `events()` says what that input did,
// and only that one: an input that judges nothing, or one the window never sees, tells nothing.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Module, controlOf, digitKey, makeExercise } from "./engine.mjs";
import { problem } from "./lesson.mjs";

test("the engine lists every input the page gives once, each a method of the exercise", () => {
  const inputs = Module.inputs();
  const exercise = makeExercise();
  assert.deepEqual(exercise.inputs(), inputs, "the exercise lists the same");
  const names = inputs.map(({ name }) => name);
  assert.equal(new Set(names).size, names.length, "each name once");
  // What the page gives: a program opened and closed, keys, clicks, Enter, a sketch drawn by
  // pointer or pen, W asking to watch, and a kept place's sketch and verdict.
  for (const name of ["load", "unload", "key", "click", "pressDefault", "pointerDown", "pointerMove", "pointerUp", "pen", "askToWatch", "sketch", "verdict"]) {
    assert.ok(names.includes(name), `${name} is listed`);
  }
  for (const { name } of inputs) assert.equal(typeof exercise[name], "function", `${name} is a method`);
  const letters = inputs.map(({ letter }) => letter).filter((letter) => letter !== "");
  assert.equal(new Set(letters).size, letters.length, "each kept input has a letter of its own");
  exercise.delete();
});

test("each input's events tell the picks it judged, the end of the pass and of the program, and nothing else", () => {
  const exercise = makeExercise({ seed: 4 });
  exercise.chooseProblems([12]);
  exercise.load(2);
  assert.deepEqual(exercise.events(), [], "the start of the practice");
  const story = problem(12).story;
  // Each number in turn until the right one: a wrong pick says "no" under its number.
  const picks = [];
  for (const n of [1, 2, 3]) {
    exercise.key(digitKey(n));
    const events = exercise.events();
    picks.push(events[0]);
    const right = controlOf(exercise, exercise.view(), "lblRight", n).visible;
    assert.deepEqual(events[0], { kind: "pick", problem: 12, number: n, curve: events[0].curve, right, story }, `the pick of ${n}`);
    if (right) {
      assert.equal(events[0].curve, "a", "the right pick names the story's curve");
      assert.deepEqual(events.slice(1), [{ kind: "passEnded", missed: n > 1 ? 1 : 0 }, ...(n > 1 ? [] : [{ kind: "finished" }])]);
      break;
    }
    assert.ok(["b", "c"].includes(events[0].curve), "a wrong pick names one of the other two");
    assert.equal(events.length, 1);
  }
  assert.ok(picks.at(-1).right, "a pick was right");
  for (const [what, input] of [
    ["a pick after the right one", () => exercise.key(digitKey(1))],
    ["a stray key", () => exercise.key(120)],
    ["a click on a control there is none of", () => exercise.click("lblNothing", 0)],
    ["a pen move outside the practice", () => exercise.pen(3)],
  ]) {
    input();
    assert.deepEqual(exercise.events(), [], what);
  }
  exercise.delete();
});
