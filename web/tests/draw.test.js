// Draw the Story on the page: opened from the Programs menu or #draw, a sketch drawn by mouse on
// a desktop and by finger on a phone (where the finger draws and the page does not scroll), by
// the arrows' pen, judged by Check, and read out for a screen reader.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { openProgram, readCanvas, readWindow, settled, tapControl } from "./support/exercise-page.js";
import { kLesson, problemOfStory } from "./support/expected-texts.js";
import { drawSketch, kSketches } from "./support/sketching.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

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
  assert.ok(first in kSketches, `a story of the bank: ${first}`);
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
