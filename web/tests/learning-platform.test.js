// The packages in a learning platform: a real SCORM runtime holds what the lesson reports (the
// status, the score against the mastery score, every pick as an interaction with its latency, the
// session time) and what a relaunch needs to come back to the same screen. Without a platform, or
// with one that refuses every call, the lesson goes on.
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
    three12: ["--scorm", "1.2", "--problems", "1-3"],
    draw12: ["--scorm", "1.2", "--program", "draw", "--problems", "12-13"],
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

const finished = async (frame) => (await readWindow(frame)).controls["lblErrorMess-0"].text.includes(kLesson.closing.large.slice(0, 15));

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

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A duration the platform keeps, in seconds: 1.2's HHHH:MM:SS.SS or 2004's PT#H#M#S.
function secondsOf(duration) {
  const clock = duration.match(/^(\d+):(\d\d):(\d\d(?:\.\d+)?)$/);
  const iso = duration.match(/^PT(?:(\d+)H)?(?:(\d+)M)?(?:(\d+(?:\.\d+)?)S)?$/);
  assert.ok(clock || iso, `${duration} is a duration`);
  const [, hours = 0, minutes = 0, seconds = 0] = clock ?? iso;
  return 3600 * hours + 60 * minutes + Number(seconds);
}

// A duration the page reported, between the least and the most time (ms) the test saw pass; the
// page keeps hundredths of a second, and the clock ticks in milliseconds.
function assertTook(duration, least, most, what) {
  const seconds = secondsOf(duration);
  assert.ok(seconds >= least / 1000 - 0.01 && seconds <= most / 1000 + 0.01, `${what}: ${duration}, not between ${least} and ${most} ms`);
}

// A wrong sketch of the stories of the draw packages, and the words of each sketch's shape.
const kLevelSketch = [[0, 50], [100, 50]];
const kSketchWords = {
  12: "Your graph starts at zero; rises; ends above zero.",
  13: "Your graph starts above zero; falls; ends above zero.",
  level: "Your graph starts above zero; stays level; ends above zero.",
};

async function storyOnScreen(frame) {
  const text = (await readWindow(frame)).controls["lblStory-0"].text;
  return { text, number: problemOfStory(text).number };
}
async function press(frame, name) {
  await frame.click(`#exercise-${name}-0`);
  await settled(frame);
}
async function checkSketch(page, frame, points) {
  await drawSketch(page, "large", points, { frame });
  await press(frame, "btnCheck");
}
// The stories of a draw package to the end: the first pass's checks right or wrong (a level line),
// as `rights` says, and the reviews' right. Returns each story checked, its text and number.
async function drawToEnd(page, frame, rights) {
  const checked = [];
  while (!(await finished(frame))) {
    if ((await readWindow(frame)).controls["btnReviewMissed-0"].visible) {
      await press(frame, "btnReviewMissed");
      continue;
    }
    const story = await storyOnScreen(frame);
    await checkSketch(page, frame, (rights[checked.length] ?? true) ? kSketches[story.number] : kLevelSketch);
    checked.push(story);
    // The last check of a pass offers the review or ends at once.
    if ((await readWindow(frame)).controls["btnNextStory-0"].visible) await press(frame, "btnNextStory");
  }
  return checked;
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

test("a language chosen inside the package keeps the attempt open, its time and the student's place", async () => {
  const launched = Date.now();
  const { page, frame } = await launch(platform, { pkg: "es12", scorm: "1.2" });
  const ready = Date.now();
  const picks = await solve(page, frame, translator("es"), [3]);
  await pause(1000);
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
  const leaving = Date.now();
  await leave(page);
  const left = Date.now();
  assertTook((await runtimeData(page)).core.session_time, leaving - ready, left - launched, "the session, from before the reload");
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});

test("each answer's latency counts from the moment its problem or story was shown, and the session time from the start of the attempt", async () => {
  for (const { pkg, scorm } of [{ pkg: "three12", scorm: "1.2" }, { pkg: "draw2004", scorm: "2004" }]) {
    const drawn = pkg.startsWith("draw");
    const answer = async (page, frame) => {
      if (drawn) await checkSketch(page, frame, kSketches[(await storyOnScreen(frame)).number]);
      else await solve(page, frame, translator("en"), [1]);
    };
    const launched = Date.now();
    const { page, frame } = await launch(platform, { pkg, scorm });
    const ready = Date.now();
    // The first answer a while after the page is ready; the verdict read a while before going on,
    // and the next answer a while after.
    await pause(700);
    const firstAsked = Date.now();
    await answer(page, frame);
    const firstDone = Date.now();
    await pause(1000);
    const going = Date.now();
    await press(frame, drawn ? "btnNextStory" : "btnNextProblem");
    const shown = Date.now();
    await pause(500);
    const secondAsked = Date.now();
    await answer(page, frame);
    const secondDone = Date.now();
    await leave(page);
    const left = Date.now();
    const cmi = await runtimeData(page);
    const [first, second] = Object.values(cmi.interactions).map((i) => i.latency);
    assertTook(first, firstAsked - ready, firstDone - launched, `${pkg}: the first answer`);
    assertTook(second, secondAsked - shown, secondDone - going, `${pkg}: the second answer`);
    assertTook(scorm === "2004" ? cmi.session_time : cmi.core.session_time, secondDone - ready, left - launched, `${pkg}: the session`);
    assert.deepEqual(page.warnings, [], pkg);
    await page.close();
  }
});

test("a package the platform opens in a window of its own, or in a frame of one, finds the platform's API through the top window's opener", async () => {
  for (const opens of ["own", "own-frame"]) {
    const { page, frame } = await launch(platform, { pkg: "all2004", scorm: "2004", opens });
    const picks = await solve(frame.page(), frame, translator("en"), [1]);
    const cmi = await runtimeData(page);
    assert.equal(cmi.completion_status, "incomplete", opens);
    assert.deepEqual(interactionsOf(cmi, "2004"), expectedInteractions(picks, "2004"), opens);
    await frame.page().close();
    await page.close();
  }
});

test("a package of stories to draw reports each check with the sketch in words, and the score of the first checks", async () => {
  const { page, frame } = await launch(platform, { pkg: "draw2004", scorm: "2004" });
  assert.equal((await readWindow(frame)).caption, kLesson.drawCaption);
  // The first story right, the second wrong at first (a level line), then right in the review.
  const [first, second, review] = await drawToEnd(page, frame, [true, false]);
  assert.equal(review.number, second.number);
  // The pass ends at its last check: the closing message comes at once, under the verdict.
  assert.match((await readWindow(frame)).controls["lblErrorMess-0"].text, /^Right!\s+Congratulations!/);
  const cmi = await runtimeData(page);
  const checks = Object.values(cmi.interactions).map((i) => [i.id, i.type, i.learner_response, i.result, i.description]);
  assert.deepEqual(checks, [
    [`story-${first.number}`, "other", kSketchWords[first.number], "correct", first.text],
    [`story-${second.number}`, "other", kSketchWords.level, "incorrect", second.text],
    [`story-${second.number}`, "other", kSketchWords[second.number], "correct", second.text],
  ]);
  assert.equal(cmi.completion_status, "completed");
  assert.deepEqual({ ...cmi.score }, { scaled: "0.5", raw: "50", min: "0", max: "100" });
  assert.equal(cmi.success_status, "failed");
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});

test("the score is the whole percent nearest the share right at the first pick, and passes from the mastery score up, 2004's on the score's scale", async () => {
  // The platform's own mastery score each time; 2004 gives it from 0 to 1.
  const cases = [
    { pkg: "draw2004", scorm: "2004", rights: [true, false], data: { scaled_passing_score: "0.5" }, raw: "50", status: "passed" },
    { pkg: "draw2004", scorm: "2004", rights: [true, false], data: { scaled_passing_score: "0.6" }, raw: "50", status: "failed" },
    // Two of three is 66.7%, one of three 33.3%.
    { pkg: "three12", scorm: "1.2", rights: [true, true, false], data: { student_data: { mastery_score: "67" } }, raw: "67", status: "passed" },
    { pkg: "three12", scorm: "1.2", rights: [true, false, false], data: { student_data: { mastery_score: "33" } }, raw: "33", status: "passed" },
    { pkg: "three12", scorm: "1.2", rights: [true, false, false], data: { student_data: { mastery_score: "34" } }, raw: "33", status: "failed" },
  ];
  for (const { pkg, scorm, rights, data, raw, status } of cases) {
    const what = `${pkg} ${JSON.stringify(data)}`;
    const { page, frame } = await launch(platform, { pkg, scorm, data });
    if (pkg.startsWith("draw")) await drawToEnd(page, frame, rights);
    else await playToEnd(page, frame, translator("en"), (k) => ((rights[k] ?? true) ? [] : [2]));
    assert.ok(await finished(frame), what);
    const cmi = await runtimeData(page);
    assert.deepEqual(scorm === "2004" ? [cmi.score.raw, cmi.success_status] : [cmi.core.score.raw, cmi.core.lesson_status], [raw, status], what);
    assert.deepEqual(page.warnings, [], what);
    await page.close();
  }
});

test("SCORM 1.2: each check of a story is a performance with the sketch in words, and a failed attempt relaunched stays failed", async () => {
  let { page, frame } = await launch(platform, { pkg: "draw12", scorm: "1.2" });
  const [first, second] = await drawToEnd(page, frame, [true, false]);
  let cmi = await runtimeData(page);
  const checks = Object.values(cmi.interactions).map((i) => [i.id, i.type, i.student_response, i.result]);
  assert.deepEqual(checks, [
    [`story-${first.number}`, "performance", kSketchWords[first.number], "correct"],
    [`story-${second.number}`, "performance", kSketchWords.level, "wrong"],
    [`story-${second.number}`, "performance", kSketchWords[second.number], "correct"],
  ]);
  assert.deepEqual([cmi.core.score.raw, cmi.core.lesson_status], ["50", "failed"], "50 is under the package's mastery score of 80");
  await leave(page);
  cmi = await runtimeData(page);
  assert.deepEqual(page.warnings, []);
  await page.close();

  ({ page, frame } = await launch(platform, { pkg: "draw12", scorm: "1.2", data: relaunchData("1.2", cmi) }));
  assert.ok(await finished(frame), "the finished session");
  cmi = await runtimeData(page);
  assert.equal(cmi.core.lesson_status, "failed");
  assert.deepEqual(cmi.interactions, {}, "nothing reported again");
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});

test("SCORM 2004 keeps a place longer than the 4,096 characters of 1.2, and a relaunch comes back to it", async () => {
  let { page, frame } = await launch(platform, { pkg: "draw2004", scorm: "2004" });
  // The story drawn right, then its sketch read aloud again and again: each D is an input kept.
  const { number } = await storyOnScreen(frame);
  await checkSketch(page, frame, kSketches[number]);
  for (let i = 0; i < 1100; i++) await page.keyboard.press("d");
  await settled(frame);
  const screen = looksOf(await readWindow(frame));
  const canvas = await frame.$eval("#exercise canvas", (c) => c.toDataURL());
  await leave(page);
  let cmi = await runtimeData(page);
  console.log(`# the place after a story and 1,100 readings of its sketch: ${cmi.suspend_data.length} characters`);
  assert.ok(cmi.suspend_data.length > 4096, `a place of ${cmi.suspend_data.length} characters`);
  assert.equal(cmi.exit, "suspend");
  assert.deepEqual(page.warnings, []);
  await page.close();

  ({ page, frame } = await launch(platform, { pkg: "draw2004", scorm: "2004", data: relaunchData("2004", cmi) }));
  assert.equal(looksOf(await readWindow(frame)), screen, "the same screen");
  assert.equal(await frame.$eval("#exercise canvas", (c) => c.toDataURL()), canvas, "the same sketch");
  cmi = await runtimeData(page);
  assert.equal(Object.keys(cmi.interactions).length, 0, "nothing reported again");
  assert.deepEqual(page.errors, []);
  assert.deepEqual(page.warnings, []);
  await page.close();
});
