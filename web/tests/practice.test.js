// A whole practice in the browser with real mouse clicks and keys: every problem of the first
// pass once, each problem whose number is a multiple of 3 first missed twice (both wrong
// messages), the review pass of exactly those, and the closing message. After each right answer
// the canvas shows the correct curve in its colour and nothing of the wrong ones.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { clickControl, openProgram, readCanvas, readWindow, shownIndices } from "./support/exercise-page.js";
import { kLesson, wrongMessage } from "./support/expected-texts.js";
import { checkIsolatedCurve, readProblem } from "./support/problem-reading.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kRuns = [
  { layout: "large", ratio: 1 },
  { layout: "small", ratio: 2 },
];
const isMissed = (problem) => problem.number % 3 === 0;

// Picks a number by key, by the number under the graph or by the number on the graph.
async function pick(page, n, how) {
  if (how === "key") await page.keyboard.press(String(n));
  else await clickControl(page, how === "under" ? "lblAnsClick" : "lblGRAnsClick", n);
  return readWindow(page);
}

async function playProblem(page, run, turn, missedInPass) {
  let w = await readWindow(page);
  const { problem, slots } = readProblem(w, run.layout);
  assert.equal(w.controls["lblHaxis-0"].text, problem.across);
  assert.equal(w.verticalWord, problem.up);
  assert.equal(w.graphName, `Graph of ${problem.up} against ${problem.across}`);
  assert.ok(w.controls["lblWhichGraph-0"].visible);
  assert.deepEqual(shownIndices(w, "lblAnsClick"), [1, 2, 3]);
  if (problem.number === 5) assert.deepEqual(slots, [null, 1, 3, 2], "problem 5 is numbered 1, 3, 2");
  if (isMissed(problem) && missedInPass) {
    for (const [slot, how] of [[2, "graph"], [3, "key"]]) {
      w = await pick(page, slots[slot], how);
      assert.equal(w.controls["lblErrorMess-0"].text, wrongMessage(problem, slot, slots[slot]));
      assert.ok(w.controls["lblErrorMess-0"].visible);
      assert.equal(w.controls["lblErrorMess-0"].framed, run.layout === "small");
      assert.deepEqual(shownIndices(w, "lblNo"), [slots[slot]]);
      assert.deepEqual(shownIndices(w, "lblRight"), []);
    }
  }
  w = await pick(page, slots[1], turn % 2 === 0 ? "key" : "under");
  assert.deepEqual(shownIndices(w, "lblRight"), [slots[1]]);
  assert.deepEqual(shownIndices(w, "lblNo"), []);
  assert.deepEqual(shownIndices(w, "lblGRAnsClick"), [], "the graph numbers go with the wrong curves");
  // The message goes with its frame, unless the closing message takes its place.
  const message = w.controls["lblErrorMess-0"];
  if (!message.text.startsWith("Congratulations!")) assert.ok(message.text === "" && !message.framed);
  checkIsolatedCurve(await readCanvas(page), run.layout, run.ratio, problem, slots);
  // After the right answer the numbers do nothing.
  const answered = await readWindow(page);
  for (const k of [2, 3]) await page.keyboard.press(String(slots[k]));
  assert.deepEqual(await readWindow(page), answered, "a number after the right answer changed the window");
  return { problem, window: answered };
}

// Goes on by the offered button, by Enter or by a click, and checks it had the focus.
async function goOn(page, window, name, turn) {
  const button = window.controls[`${name}-0`];
  assert.ok(button.visible && button.isDefault && button.focused, `${name} offered with the focus`);
  if (turn % 2 === 0) await page.keyboard.press("Enter");
  else await clickControl(page, name);
}

for (const run of kRuns) {
  describe(`a whole practice, ${run.layout} layout at pixel ratio ${run.ratio}`, () => {
    let page;
    before(async () => {
      page = await openPage(site, { screen: kScreens[run.layout], deviceScaleFactor: run.ratio });
      await openProgram(page, "practice");
    });
    after(() => assert.deepEqual(page.errors, []));

    const missed = new Set();
    test("the first pass shows each problem once, the pools in their order, and offers the review", async () => {
      const w = await readWindow(page);
      assert.equal(w.caption, kLesson.practiceCaption);
      const seen = [];
      for (let turn = 0; turn < 20; ++turn) {
        const { problem, window } = await playProblem(page, run, turn, true);
        seen.push(problem.number);
        if (isMissed(problem)) missed.add(problem.number);
        const last = turn === 19;
        assert.equal(window.controls["lblErrorMess-0"].text, "");
        assert.equal(window.controls["btnNextProblem-0"].visible, !last);
        assert.equal(window.controls["btnReviewMissed-0"].visible, last);
        await goOn(page, window, last ? "btnReviewMissed" : "btnNextProblem", turn);
      }
      assert.deepEqual(seen.slice(0, 5).sort((a, b) => a - b), [2, 12, 13, 19, 20]);
      assert.deepEqual(seen.slice(5, 13).sort((a, b) => a - b), [1, 7, 8, 10, 11, 14, 16, 18]);
      assert.deepEqual(seen.slice(13).sort((a, b) => a - b), [3, 4, 5, 6, 9, 15, 17]);
    });

    test("the review pass shows exactly the missed problems, then the closing message", async () => {
      const seen = new Set();
      for (let turn = 0; turn < missed.size; ++turn) {
        const { problem, window } = await playProblem(page, run, turn, false);
        seen.add(problem.number);
        if (turn < missed.size - 1) {
          assert.equal(window.controls["lblErrorMess-0"].text, "");
          await goOn(page, window, "btnNextProblem", turn);
        } else {
          assert.ok(!window.controls["btnNextProblem-0"].visible && !window.controls["btnReviewMissed-0"].visible);
          assert.equal(window.controls["lblErrorMess-0"].text, kLesson.closing[run.layout]);
          assert.equal(window.controls["lblErrorMess-0"].framed, run.layout === "small");
        }
      }
      assert.deepEqual(seen, missed);
      const closed = await readWindow(page);
      for (const key of ["1", "2", "3", "Enter"]) await page.keyboard.press(key);
      assert.deepEqual(await readWindow(page), closed, "input after the closing message changed the window");
    });
  });
}

// The problems of a page opened at `address` (a practice at once): each first problem's number
// and the numbers of its three curves, answered right in turn.
async function firstProblems(address, count) {
  const page = await openPage(site, { address });
  await page.waitForSelector("#exercise canvas");
  const seen = [];
  for (let i = 0; i < count; ++i) {
    const { problem, slots } = readProblem(await readWindow(page), "large");
    seen.push(`problem ${problem.number}, numbered ${slots.slice(1).join(" ")}`);
    await page.keyboard.press(String(slots[1]));
    await page.keyboard.press("Enter");
  }
  await page.close();
  return seen;
}

test("the same seed in the address gives the same problems in the same order, numbered the same", async () => {
  const first = await firstProblems("?seed=5#practice", 6);
  assert.deepEqual(await firstProblems("?seed=5#practice", 6), first);
  assert.notDeepEqual(await firstProblems("?seed=6#practice", 6), first);
});

test("Enter on a focused number picks it", async () => {
  const page = await openPage(site, { address: "?seed=3#practice" });
  await page.waitForSelector("#exercise canvas");
  const { slots } = readProblem(await readWindow(page), "large");
  await page.focus(`#exercise-lblAnsClick-${slots[2]}`);
  await page.keyboard.press("Enter");
  assert.deepEqual(shownIndices(await readWindow(page), "lblNo"), [slots[2]], "the number under the graph");
  await page.focus(`#exercise-lblGRAnsClick-${slots[1]}`);
  await page.keyboard.press("Enter");
  assert.deepEqual(shownIndices(await readWindow(page), "lblRight"), [slots[1]], "the number on the graph");
  await page.close();
});
