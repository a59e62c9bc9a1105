// Draw the Story on the page: opened from the Programs menu or #draw, a sketch drawn by mouse on
// a desktop and by finger on a phone (where the finger draws and the page does not scroll), by
// the arrows' pen, judged by Check, and read out for a screen reader.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { openProgram, readCanvas, readWindow, settled, tapControl } from "./support/exercise-page.js";
import { kFrames, kLesson, problemOfStory } from "./support/expected-texts.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

// The first pool's stories as a student draws them: places across and heights up, in hundredths.
const kSketches = {
  2: [[0, 0], [30, 45], [100, 0]],
  12: [[0, 0], [100, 80]],
  13: [[0, 90], [100, 10]],
  19: [[0, 69], [66, 0], [100, 0]],
  20: [[0, 77], [50, 30], [100, 77]],
};

// Where a place and height of the graph are on the screen, however the graph is scaled.
async function screenPoint(page, layout, [place, height]) {
  const f = kFrames[layout];
  // The labels over the graph are laid out unscaled and scaled with it.
  const box = await page.$eval("#exercise .graph-labels", (labels) => {
    const r = labels.getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / labels.offsetWidth };
  });
  const x = (f.originX + (f.width * place) / 100) * f.unitX;
  const y = (f.originY - (f.height * height) / 100) * f.unitY;
  return [box.left + x * box.scale, box.top + y * box.scale];
}

// The sketch along the points, in small steps as a hand moves, by mouse or by finger.
async function drawSketch(page, layout, points, { finger = false } = {}) {
  const steps = [];
  for (let i = 1; i < points.length; i++) {
    for (let t = 0.1; t <= 1.001; t += 0.1) {
      steps.push([points[i - 1][0] + t * (points[i][0] - points[i - 1][0]), points[i - 1][1] + t * (points[i][1] - points[i - 1][1])]);
    }
  }
  const first = await screenPoint(page, layout, points[0]);
  if (finger) await page.touchscreen.touchStart(...first);
  else {
    await page.mouse.move(...first);
    await page.mouse.down();
  }
  // A finger at a hand's pace, one move a frame, and at rest before it lifts: a finger lifted
  // at speed flings, and Chrome takes the next tap to stop the fling.
  const pace = () => new Promise((resolve) => setTimeout(resolve, finger ? 16 : 0));
  for (const step of steps) {
    const at = await screenPoint(page, layout, step);
    if (finger) await page.touchscreen.touchMove(...at);
    else await page.mouse.move(...at);
    await pace();
  }
  if (finger) {
    await new Promise((resolve) => setTimeout(resolve, 150));
    await page.touchscreen.touchEnd();
  } else {
    await page.mouse.up();
  }
  await settled(page);
}

const storyOf = (w) => problemOfStory(w.controls["lblStory-0"].text)?.number;
const message = async (page) => (await readWindow(page)).controls["lblErrorMess-0"].text;

test("by mouse from the Programs menu: a right sketch is right, a wrong one is told where it differs", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?seed=3" });
  await openProgram(page, "draw");
  let w = await readWindow(page);
  assert.equal(w.caption, kLesson.drawCaption);
  assert.equal(w.controls["lblDrawPrompt-0"].visible, true);
  assert.match(page.url(), /#draw$/);
  const first = storyOf(w);
  assert.ok(first in kSketches, `a first-pool story: ${first}`);
  await drawSketch(page, "large", kSketches[first]);
  await page.click("#exercise-btnCheck-0");
  assert.equal(await message(page), "Right!");
  const red = (await readCanvas(page)).count([255, 0, 0]);
  assert.ok(red > 100, "the story's graph drawn beside the sketch");

  await page.keyboard.press("Enter");  // Next Story, the default button
  w = await readWindow(page);
  const second = storyOf(w);
  assert.notEqual(second, first);
  await drawSketch(page, "large", [[0, 50], [100, 50]]);
  assert.match(await page.$eval("#exercise canvas", (c) => c.getAttribute("aria-description")), /^Starts in the middle; stays level; ends in the middle\.$/);
  await page.keyboard.press("Enter");  // Check
  const said = await message(page);
  assert.ok(/^(The story's graph|At first|After)/.test(said), said);
  assert.ok(!said.startsWith("Your graph leaves out"), said);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("by finger on a phone: the finger draws on the graph and the page stays where it is", async () => {
  const page = await openPage(site, { screen: { width: 390, height: 844, isMobile: true, hasTouch: true }, deviceScaleFactor: 3, address: "?seed=3#draw" });
  await settled(page);
  const layout = await page.evaluate(() => document.documentElement.dataset.layout);
  const w = await readWindow(page);
  const story = storyOf(w);
  const scrolled = await page.evaluate(() => [window.scrollY, document.getElementById("workspace").scrollTop]);
  await drawSketch(page, layout, kSketches[story], { finger: true });
  assert.deepEqual(await page.evaluate(() => [window.scrollY, document.getElementById("workspace").scrollTop]), scrolled);
  await tapControl(page, "btnCheck");
  await settled(page);
  assert.equal(await message(page), "Right!");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("by keyboard: the arrows draw with the pen, D reads the sketch, and a reload keeps it", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?seed=3#draw" });
  await page.click("#exercise-lblStory-0");
  await page.keyboard.press("ArrowUp");
  for (let i = 0; i < 10; i++) await page.keyboard.press("ArrowRight");
  await page.keyboard.press("d");
  assert.equal(await message(page), "Starts in the middle; stays level; ends in the middle.");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.$eval("#exercise canvas", (c) => c.getAttribute("aria-description")),
    "Starts in the middle; stays level; ends in the middle.");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
