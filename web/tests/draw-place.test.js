// Draw the Story in a learning platform, drawn by a slow hand: the place a relaunch needs stays
// small in both editions, each check is reported once, a relaunch goes on where the student
// left, a finished attempt comes back to its closing message and reports nothing more, and a
// long sketch in words is cut at a word for SCORM 1.2.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { readWindow, settled } from "./support/exercise-page.js";
import { problemOfStory } from "./support/expected-texts.js";
import { launch, leave, relaunchData, runtimeData, startPlatform } from "./support/platform.js";
import { drawSketch, kSketches } from "./support/sketching.js";

let platform;
before(async () => {
  platform = await startPlatform({
    draw12: ["--scorm", "1.2", "--program", "draw", "--problems", "12-14"],
    draw2004: ["--scorm", "2004", "--program", "draw", "--problems", "12-14"],
    drawDe12: ["--scorm", "1.2", "--program", "draw", "--problems", "12", "--lang", "de"],
  });
});
after(() => platform.close());

// Story 13, the candle, drawn as a straight rise is wrong; the others are drawn as they go.
const kWrongFirst = 13;
const kStraightRise = [[0, 0], [100, 100]];
// A slow hand: a move about every 1.5 CSS pixels.
const kSlowHand = 1.5;

// The points of a sketch up to the middle of the time.
function leftHalf(points) {
  const end = points.findIndex(([place]) => place >= 50);
  const [[p0, h0], [p1, h1]] = [points[end - 1], points[end]];
  return [...points.slice(0, end), [50, h0 + ((h1 - h0) * (50 - p0)) / (p1 - p0)]];
}

const storyOn = async (frame) => problemOfStory((await readWindow(frame)).controls["lblStory-0"].text).number;
const shown = async (frame, name) => (await readWindow(frame)).controls[`${name}-0`].visible;
const messageOf = async (frame) => (await readWindow(frame)).controls["lblErrorMess-0"].text;
const interactions = (cmi) => Object.values(cmi.interactions).map((i) => `${i.id} ${i.result}`);
const placeOf = (cmi) => cmi.suspend_data;
const statusOf = (cmi, scorm) => (scorm === "2004" ? cmi.completion_status : cmi.core.lesson_status);

async function press(frame, name) {
  await frame.click(`#exercise-${name}-0`);
  await settled(frame);
}

// Draws the story on screen slowly and checks it; returns whether it was drawn right.
async function drawAndCheck(page, frame, missed) {
  const story = await storyOn(frame);
  const wrong = story === kWrongFirst && !missed.has(story);
  if (wrong) missed.add(story);
  await drawSketch(page, "large", wrong ? kStraightRise : kSketches[story], { frame, every: kSlowHand });
  await press(frame, "btnCheck");
  return !wrong;
}

for (const scorm of ["1.2", "2004"]) {
  test(`SCORM ${scorm}: a slow hand's attempt keeps a small place, each check is reported once, and a finished attempt stays finished`, async () => {
    const pkg = scorm === "1.2" ? "draw12" : "draw2004";
    const missed = new Set();
    let { page, frame } = await launch(platform, { pkg, scorm });
    const places = [];
    // The first story checked, the second half drawn when the student leaves.
    await drawAndCheck(page, frame, missed);
    places.push(placeOf(await runtimeData(page)).length);
    await press(frame, "btnNextStory");
    const half = await storyOn(frame);
    await drawSketch(page, "large", leftHalf(kSketches[half]), { frame, every: kSlowHand });
    const leftSketch = await frame.$eval("#exercise canvas", (c) => c.getAttribute("aria-description"));
    await leave(page);
    let cmi = await runtimeData(page);
    places.push(placeOf(cmi).length);
    assert.equal(interactions(cmi).length, 1, "one check, one interaction");
    await page.close();

    ({ page, frame } = await launch(platform, { pkg, scorm, data: relaunchData(scorm, cmi) }));
    assert.equal(await storyOn(frame), half, "the story the student left");
    assert.equal(await frame.$eval("#exercise canvas", (c) => c.getAttribute("aria-description")), leftSketch, "with its sketch so far");
    await press(frame, "btnClear");
    const expected = [];
    for (let k = 0; k < 6 && !(await messageOf(frame)).includes("Congratulations"); k++) {
      const story = await storyOn(frame);
      const right = await drawAndCheck(page, frame, missed);
      expected.push(`story-${story} ${right ? "correct" : scorm === "2004" ? "incorrect" : "wrong"}`);
      places.push(placeOf(await runtimeData(page)).length);
      // The pass ends at its last check: the review, or the closing message at once.
      if (await shown(frame, "btnNextStory")) await press(frame, "btnNextStory");
      else if (await shown(frame, "btnReviewMissed")) await press(frame, "btnReviewMissed");
    }
    assert.equal(expected.length, 3, "the two stories left, and the review of the one drawn wrong");
    cmi = await runtimeData(page);
    assert.deepEqual(interactions(cmi), expected, "each check reported once, in order");
    assert.notEqual(statusOf(cmi, scorm), "incomplete", "the platform is told at the last check");
    console.log(`# SCORM ${scorm}: the place after each check and at leaving: ${places.join(", ")} characters`);
    assert.ok(Math.max(...places) <= 2000, `${Math.max(...places)} characters`);
    await leave(page);
    cmi = await runtimeData(page);
    await page.close();

    // Relaunched, the finished attempt opens on its closing message and reports nothing more.
    ({ page, frame } = await launch(platform, { pkg, scorm, data: relaunchData(scorm, cmi) }));
    assert.match(await messageOf(frame), /^Right!\s+Congratulations!/);
    assert.equal(await shown(frame, "btnCheck"), false);
    await page.keyboard.press("Enter");
    await drawSketch(page, "large", kSketches[12], { frame });
    await settled(frame);
    const again = await runtimeData(page);
    assert.deepEqual(again.interactions, {}, "nothing reported again");
    assert.equal(statusOf(again, scorm), statusOf(cmi, scorm));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test("SCORM 1.2 keeps a long sketch in words to 255 characters, cut after a whole word", async () => {
  const { page, frame } = await launch(platform, { pkg: "drawDe12", scorm: "1.2" });
  // A saw of many teeth: its words in German are longer than 1.2 keeps.
  const saw = Array.from({ length: 29 }, (_, i) => [i * 3.5, i % 2 ? 85 : 10]);
  await drawSketch(page, "large", saw, { frame });
  const words = await frame.$eval("#exercise canvas", (c) => c.getAttribute("aria-description"));
  assert.ok(words.length > 255, `${words.length} characters: ${words}`);
  await press(frame, "btnCheck");
  const [check] = Object.values((await runtimeData(page)).interactions);
  const response = check.student_response;
  assert.ok(response.length <= 255 && response.length > 200, `${response.length} characters`);
  assert.ok(words.startsWith(response), response);
  assert.match(words.slice(response.length), /^[ ,;:.]/, "the cut falls between words");
  assert.doesNotMatch(response, /[ ,;:]$/);
  await page.close();
});
