// The packages in a learning platform: a real SCORM runtime holds what the lesson reports (the
// status, the score against the mastery score, every pick as an interaction, the session time)
// and what a relaunch needs to come back to the same screen. Without a platform, or with one
// that refuses every call, the lesson goes on.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { translator } from "./support/catalogue.js";
import { looksOf, readWindow, settled } from "./support/exercise-page.js";
import { kLesson, problemOfStory } from "./support/expected-texts.js";
import { launch, leave, relaunchData, runtimeData, startPlatform } from "./support/platform.js";
import { readTranslatedProblem } from "./support/problem-reading.js";
import { drawSketch, kSketches } from "./support/sketching.js";

let platform;
before(async () => {
  platform = await startPlatform({
    all2004: ["--scorm", "2004", "--mastery", "90"],
    es12: ["--scorm", "1.2", "--problems", "1-10", "--lang", "es"],
    draw2004: ["--scorm", "2004", "--program", "draw", "--problems", "12-13"],
  });
});
after(() => platform.close());

const kCurves = ["", "a", "b", "c"];

// Picks the curves of `slotsToPick` (1 is the right one) on the problem on screen, by mouse and
// keys in turn; returns what the platform should record of each pick.
async function solve(page, frame, tr, slotsToPick) {
  const layout = await frame.evaluate(() => document.documentElement.dataset.layout);
  const { problem, slots } = readTranslatedProblem(await readWindow(frame), tr, layout);
  const picks = [];
  for (const [i, slot] of slotsToPick.entries()) {
    const number = slots[slot];
    if (i % 2 === 0) await frame.click(`#exercise-lblAnsClick-${number}`);
    else await page.keyboard.press(String(number));
    await settled(frame);
    picks.push({ problem: problem.number, story: tr(problem.story), curve: kCurves[slot], right: slot === 1 });
  }
  return picks;
}

// Goes on to the next problem, or to the review of the missed ones.
async function goOn(frame) {
  const w = await readWindow(frame);
  const button = w.controls["btnNextProblem-0"].visible ? "btnNextProblem" : "btnReviewMissed";
  assert.ok(w.controls[`${button}-0`].visible, "a button goes on");
  await frame.click(`#exercise-${button}-0`);
  await settled(frame);
}

const finished = async (frame) => (await readWindow(frame)).controls["lblErrorMess-0"].text.startsWith(kLesson.closing.large.slice(0, 15));

// Plays on until the practice ends; `missesOf(k)` gives the wrong slots to pick at the k-th
// problem shown. Returns the picks and the problems shown.
async function playToEnd(page, frame, tr, missesOf, already = 0) {
  const picks = [];
  const shown = [];
  for (let k = already; shown.length < 40; k++) {
    const made = await solve(page, frame, tr, [...missesOf(k), 1]);
    picks.push(...made);
    shown.push(made[0].problem);
    const { controls } = await readWindow(frame);
    if (!controls["btnNextProblem-0"].visible && !controls["btnReviewMissed-0"].visible) break;
    await goOn(frame);
  }
  return { picks, shown };
}

// The runtime's interactions in order, as the test compares them.
function interactionsOf(cmi, scorm) {
  return Object.values(cmi.interactions).map((i) => ({
    id: i.id,
    type: i.type,
    response: scorm === "2004" ? i.learner_response : i.student_response,
    pattern: i.correct_responses[0]?.pattern,
    result: i.result,
    ...(scorm === "2004" ? { description: i.description } : {}),
  }));
}

const expectedInteractions = (picks, scorm) =>
  picks.map((p) => ({
    id: `problem-${p.problem}`,
    type: "choice",
    response: p.curve,
    pattern: "a",
    result: p.right ? "correct" : scorm === "2004" ? "incorrect" : "wrong",
    ...(scorm === "2004" ? { description: p.story } : {}),
  }));

// The share of problems right at their first pick, from the picks in order.
function scoreOf(picks) {
  const first = new Map();
  for (const p of picks) if (!first.has(p.problem)) first.set(p.problem, p.right);
  return Math.round((100 * [...first.values()].filter(Boolean).length) / first.size);
}

test("SCORM 2004: a whole practice with misses and a review pass reaches the gradebook", async () => {
  const { page, frame } = await launch(platform, { pkg: "all2004", scorm: "2004" });
  const tr = translator("en");
  assert.equal((await readWindow(frame)).caption, kLesson.practiceCaption, "the practice opens, with no welcome");
  let cmi = await runtimeData(page);
  assert.equal(cmi.completion_status, "incomplete");
  assert.equal(cmi.exit, "suspend");

  // Missed at the first pick: the 2nd, 5th and 10th problems, and the first of the review again.
  const misses = { 1: [2], 4: [3, 2], 9: [3], 20: [2] };
  const { picks, shown } = await playToEnd(page, frame, tr, (k) => misses[k] ?? []);
  assert.equal(new Set(shown.slice(0, 20)).size, 20);
  assert.deepEqual(shown.slice(20, 23).sort(), [shown[1], shown[4], shown[9]].sort(), "the review pass");
  assert.deepEqual(shown.slice(23), [shown[20]], "a second review of the one missed again");
  assert.ok(await finished(frame));

  cmi = await runtimeData(page);
  assert.deepEqual(interactionsOf(cmi, "2004"), expectedInteractions(picks, "2004"));
  const interactions = Object.values(cmi.interactions);
  for (const i of interactions) assert.match(i.latency, /^PT\d+(\.\d+)?S$/);
  const times = interactions.map((i) => Date.parse(i.timestamp));
  assert.ok(times.every((t, i) => Number.isFinite(t) && (i === 0 || t >= times[i - 1])), "timestamps in order");
  assert.equal(scoreOf(picks), 85);
  assert.deepEqual({ ...cmi.score }, { scaled: "0.85", raw: "85", min: "0", max: "100" });
  assert.equal(cmi.completion_status, "completed");
  assert.equal(cmi.success_status, "failed", "85 is under the package's mastery score of 90");
  const kept = cmi.suspend_data;
  console.log(`# suspend data after a whole practice with ${picks.length} picks: ${kept.length} characters`);
  assert.ok(kept.length > 0 && kept.length <= 4096);

  await leave(page);
  cmi = await runtimeData(page);
  assert.equal(cmi.exit, "normal");
  assert.match(cmi.session_time, /^PT(\d+H)?(\d+M)?\d+(\.\d+)?S$/);
  assert.notEqual(cmi.session_time, "PT0H0M0S");
  assert.equal(await page.evaluate(() => window.lms.isTerminated()), true);

  // Nothing but the package's own files, and no offline copy.
  const outside = page.requests.filter((p) => !p.startsWith("/pkg/all2004/") && p !== "/platform.html" && p !== "/scorm-again.min.js");
  assert.deepEqual(outside, []);
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});

test("SCORM 1.2 in Spanish on problems 1-10: a relaunch comes back to the same screen, and a finished session stays finished", async () => {
  const tr = translator("es");
  let { page, frame } = await launch(platform, { pkg: "es12", scorm: "1.2" });
  assert.equal(await frame.evaluate(() => document.documentElement.lang), "es");
  // Three problems, the second missed, then a wrong pick on the fourth.
  const picks = [];
  for (let k = 0; k < 3; k++) {
    picks.push(...(await solve(page, frame, tr, k === 1 ? [3, 1] : [1])));
    await goOn(frame);
  }
  picks.push(...(await solve(page, frame, tr, [2])));
  const screen = looksOf(await readWindow(frame));
  await leave(page);
  let cmi = await runtimeData(page);
  assert.equal(cmi.core.lesson_status, "incomplete");
  assert.equal(cmi.core.exit, "suspend");
  assert.match(cmi.core.session_time, /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/);
  assert.deepEqual(interactionsOf(cmi, "1.2"), expectedInteractions(picks, "1.2"));
  assert.ok(cmi.suspend_data.length <= 4096);
  await page.close();

  // The teacher set the platform's own mastery score to 60 meanwhile, over the package's 80.
  const relaunch = relaunchData("1.2", cmi);
  relaunch.student_data = { mastery_score: "60" };
  ({ page, frame } = await launch(platform, { pkg: "es12", scorm: "1.2", data: relaunch }));
  assert.equal(looksOf(await readWindow(frame)), screen, "the same screen");
  // The fourth problem answered, then the rest with the sixth missed: three of ten in all.
  const rest = await solve(page, frame, tr, [1]);
  await goOn(frame);
  const played = await playToEnd(page, frame, tr, (k) => ({ 5: [3, 2] })[k] ?? [], 4);
  rest.push(...played.picks);
  const all = [...picks, ...rest];
  assert.deepEqual([...new Set(all.map((p) => p.problem))].sort((a, b) => a - b), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  assert.ok(await readWindow(frame).then((w) => w.controls["lblErrorMess-0"].text.startsWith(tr("Congratulations! You have completed this program."))));
  cmi = await runtimeData(page);
  assert.deepEqual(interactionsOf(cmi, "1.2"), expectedInteractions(rest, "1.2"), "the relaunch's picks");
  assert.equal(scoreOf(all), 70);
  assert.equal(cmi.core.score.raw, "70");
  assert.equal(cmi.core.lesson_status, "passed", "70 is over the platform's mastery score of 60");
  await leave(page);
  cmi = await runtimeData(page);
  assert.equal(cmi.core.exit, "");
  assert.deepEqual(page.errors, []);
  await page.close();

  ({ page, frame } = await launch(platform, { pkg: "es12", scorm: "1.2", data: relaunchData("1.2", cmi) }));
  const w = await readWindow(frame);
  assert.ok(w.controls["lblErrorMess-0"].text.startsWith(tr("Congratulations! You have completed this program.")), "the finished session");
  cmi = await runtimeData(page);
  assert.equal(cmi.core.lesson_status, "passed");
  assert.deepEqual(cmi.interactions, {}, "nothing reported again");
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("without a platform the package is the page, and a platform that refuses its calls does not stop the lesson", async () => {
  // Each refusal is logged with the platform's error code.
  const logged = {
    none: [],
    failing: ["Initialize refused, error 351"],
    refusing: ['SetValue("cmi.completion_status", "incomplete") refused, error 351', 'SetValue("cmi.interactions.0.id", "problem-', 'Commit("") refused, error 351'],
  };
  for (const [api, lines] of Object.entries(logged)) {
    const { page, frame } = await launch(platform, { pkg: "all2004", scorm: "2004", api });
    assert.equal((await readWindow(frame)).caption, kLesson.practiceCaption, api);
    await solve(page, frame, translator("en"), [2, 1]);
    await goOn(frame);
    assert.ok((await readWindow(frame)).controls["lblWhichGraph-0"].visible, `${api}: the next problem`);
    assert.equal(await frame.evaluate(() => navigator.serviceWorker.getRegistrations().then((r) => r.length)), 0);
    assert.deepEqual(page.errors, [], api);
    if (api === "none") assert.deepEqual(page.warnings, []);
    for (const line of lines) assert.ok(page.warnings.some((w) => w.includes(line)), `${api}: ${line} in\n${page.warnings.join("\n")}`);
    await page.close();
  }
});

test("a language chosen inside the package keeps the attempt open and the student's place", async () => {
  const { page, frame } = await launch(platform, { pkg: "es12", scorm: "1.2" });
  const picks = await solve(page, frame, translator("es"), [3]);
  const screen = (await readWindow(frame)).controls;
  // The page reloads in the chosen language; the address changes first, in the same document.
  await frame.select("#language", "en");
  await frame.waitForFunction(() => document.documentElement.lang === "en" && document.documentElement.dataset.ready);
  const w = await readWindow(frame);
  assert.equal(await frame.evaluate(() => document.documentElement.lang), "en");
  assert.deepEqual(Object.keys(w.controls).filter((k) => w.controls[k].visible), Object.keys(screen).filter((k) => screen[k].visible), "the same screen");
  picks.push(...(await solve(page, frame, translator("en"), [1])));
  const cmi = await runtimeData(page);
  assert.deepEqual(interactionsOf(cmi, "1.2"), expectedInteractions(picks, "1.2"), "one attempt, the picks of both languages");
  assert.equal(await page.evaluate(() => window.lms.isInitialized()), true);
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});

test("a package the platform opens in a window of its own finds the platform's API through its opener", async () => {
  const { page, frame } = await launch(platform, { pkg: "all2004", scorm: "2004", ownWindow: true });
  const picks = await solve(frame.page(), frame, translator("en"), [1]);
  const cmi = await runtimeData(page);
  assert.equal(cmi.completion_status, "incomplete");
  assert.deepEqual(interactionsOf(cmi, "2004"), expectedInteractions(picks, "2004"));
  await frame.page().close();
  await page.close();
});

test("a package of stories to draw reports each check with the sketch in words, and the score of the first checks", async () => {
  const { page, frame } = await launch(platform, { pkg: "draw2004", scorm: "2004" });
  assert.equal((await readWindow(frame)).caption, kLesson.drawCaption);
  const storyNumberOf = (text) => problemOfStory(text).number;
  const storyNumber = async () => storyNumberOf((await readWindow(frame)).controls["lblStory-0"].text);
  const check = async (points) => {
    await drawSketch(page, "large", points, { frame });
    await frame.click("#exercise-btnCheck-0");
    await settled(frame);
  };
  const button = async (name) => {
    await frame.click(`#exercise-${name}-0`);
    await settled(frame);
  };
  const stories = [];
  // The first story right, the second wrong at first (a level line), then right in the review.
  for (const right of [true, false]) {
    const story = (await readWindow(frame)).controls["lblStory-0"].text;
    stories.push(story);
    await check(right ? kSketches[await storyNumber()] : [[0, 50], [100, 50]]);
    // The pass ends at its last check, with the review offered at once.
    if (right) await button("btnNextStory");
  }
  await button("btnReviewMissed");
  await check(kSketches[await storyNumber()]);
  assert.match((await readWindow(frame)).controls["lblErrorMess-0"].text, /^Right!\s+Congratulations!/);
  const cmi = await runtimeData(page);
  const checks = Object.values(cmi.interactions).map((i) => [i.id, i.type, i.learner_response, i.result, i.description]);
  const sketchOf = { 12: "Starts at the bottom; rises; ends high.", 13: "Starts high; falls; ends low." };
  const [first, second] = stories.map(storyNumberOf);
  assert.deepEqual(checks, [
    [`story-${first}`, "other", sketchOf[first], "correct", stories[0]],
    [`story-${second}`, "other", "Starts in the middle; stays level; ends in the middle.", "incorrect", stories[1]],
    [`story-${second}`, "other", sketchOf[second], "correct", stories[1]],
  ]);
  assert.equal(cmi.completion_status, "completed");
  assert.deepEqual({ ...cmi.score }, { scaled: "0.5", raw: "50", min: "0", max: "100" });
  assert.equal(cmi.success_status, "failed");
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});
