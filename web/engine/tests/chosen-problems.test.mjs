// A chosen set of problems through the exported API: the teacher's list read in the chosen
// language, a practice on that set only, and each judged answer as a learning platform records
// it, its curve named by the problem's own curves whatever the numbering.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Module, controlOf, digitKey, makeExercise } from "./engine.mjs";
import { problem } from "./lesson.mjs";

test("a teacher's list is read, or refused with the worksheet's reason", () => {
  Module.chooseLanguage(["en"]);
  assert.deepEqual(Module.parseProblems("10-7,1"), { problems: [], error: "the range 10-7 runs backwards" });
  assert.deepEqual(Module.parseProblems(" 9, 4,1-3 ,4"), { problems: [1, 2, 3, 4, 9], error: "" });
  assert.equal(Module.parseProblems("0").error, "'0' is not a problem number from 1 to 20");
  Module.chooseLanguage(["de"]);
  assert.notEqual(Module.parseProblems("0").error, "'0' is not a problem number from 1 to 20", "in German");
  Module.chooseLanguage(["en"]);
});

// Which problem is on screen, from its story.
const onScreen = (exercise) => {
  const story = controlOf(exercise, exercise.view(), "lblStory").text;
  return Array.from({ length: 20 }, (_, i) => i + 1).find((n) => problem(n).story === story);
};

test("the practice plays only the chosen problems and records every judged pick", () => {
  const chosen = [3, 12, 17];
  const exercise = makeExercise({ seed: 9 });
  exercise.chooseProblems(chosen);
  exercise.load(2);
  // Each pass: the problems shown and those missed, picking 1, 2, 3 in turn until one is right.
  const passes = [{ shown: [], missed: [] }];
  const picks = [];
  while (!picks.at(-1)?.finished && picks.length < 200) {
    const current = onScreen(exercise);
    const pass = passes.at(-1);
    pass.shown.push(current);
    for (const n of [1, 2, 3]) {
      const before = exercise.pickCount();
      exercise.key(digitKey(n));
      assert.equal(exercise.pickCount(), before + 1, `the pick of ${n} is judged`);
      const pick = exercise.lastPick();
      picks.push(pick);
      assert.equal(pick.problem, current);
      assert.equal(pick.number, n);
      assert.equal(pick.story, problem(current).story);
      if (pick.right) {
        assert.equal(pick.curve, "a");
        break;
      }
      if (!pass.missed.includes(current)) pass.missed.push(current);
      // "b" and "c" are the problem's second and third curves, whose messages tell which.
      const [first] = problem(current).messages[pick.curve === "b" ? 2 : 3];
      const message = controlOf(exercise, exercise.view(), "lblErrorMess").text;
      assert.ok(message.startsWith(`Graph ${n}${first}`), `${pick.curve} names the curve of "${message}"`);
    }
    exercise.key(digitKey(1));
    assert.equal(exercise.pickCount(), picks.length, "an answer after the right one is no pick");
    if (controlOf(exercise, exercise.view(), "btnReviewMissed").visible) passes.push({ shown: [], missed: [] });
    exercise.pressDefault();
  }
  const sorted = (list) => [...list].sort((a, b) => a - b);
  assert.deepEqual(sorted(passes[0].shown), chosen);
  assert.ok(passes.length > 1, "seed 9 misses something with 1, 2, 3 in turn");
  for (let k = 1; k < passes.length; k++) assert.deepEqual(sorted(passes[k].shown), sorted(passes[k - 1].missed));
  assert.deepEqual(passes.at(-1).missed, []);
  assert.deepEqual(picks.map((p) => p.finished), picks.map((_, i) => i === picks.length - 1));
  assert.ok(picks.some((p) => p.curve === "b") && picks.some((p) => p.curve === "c"));
});
