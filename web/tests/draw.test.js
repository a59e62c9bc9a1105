// Draw the Story on the page: opened from the Programs menu or #draw, a sketch drawn by mouse on
// a desktop and by finger on a phone (where the finger draws and the page does not scroll), by
// the arrows' pen, judged by Check, and read out for a screen reader.
import assert from "node:assert/strict";
import { after, afterEach, before, beforeEach, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { openProgram, readCanvas, readWindow, settled, tapControl } from "./support/exercise-page.js";
import { kLesson, problemOfStory } from "./support/expected-texts.js";
import { drawSketch, kSketches, touchScreen } from "./support/sketching.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const storyOf = (w) => problemOfStory(w.controls["lblStory-0"].text)?.number;
const message = async (page) => (await readWindow(page)).controls["lblErrorMess-0"].text;

test("by mouse from the Programs menu: a right sketch is right, a wrong one is told the story's reason", async () => {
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
  assert.match(await page.$eval("#exercise canvas", (c) => c.getAttribute("aria-description")), /^Your graph starts above zero; stays level; ends above zero\.$/);
  await page.keyboard.press("Enter");  // Check
  const said = await message(page);
  assert.notEqual(said, "Right!");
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

// A sketch's points in two halves that meet halfway across.
function halvesOf(points) {
  const i = points.findIndex(([place]) => place >= 50);
  const [a, b] = [points[i - 1], points[i]];
  const middle = [50, a[1] + ((50 - a[0]) * (b[1] - a[1])) / (b[0] - a[0])];
  return [[...points.slice(0, i), middle], [middle, ...points.slice(i)]];
}

// Two fingers on a phone, or a touch the system takes for a gesture of its own, while the first
// finger draws the story: a second finger neither draws, moves the pen nor zooms the page under
// the first; a cancelled touch ends the stroke where it was.
describe("by finger, with a second finger or a cancelled touch", () => {
  let page;
  let fingers;
  let sketch;
  const description = () => page.$eval("#exercise canvas", (c) => c.getAttribute("aria-description"));
  const zoom = () => page.evaluate(() => visualViewport.scale);
  beforeEach(async () => {
    page = await openPage(site, { screen: { width: 390, height: 844, isMobile: true, hasTouch: true }, deviceScaleFactor: 3, address: "?seed=3#draw" });
    await settled(page);
    sketch = kSketches[storyOf(await readWindow(page))];
    fingers = await touchScreen(page, await page.evaluate(() => document.documentElement.dataset.layout));
  });
  afterEach(async () => {
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
  // The first finger draws the sketch's first half and stays down; returns both halves and what
  // the sketch so far is read as.
  const drawFirstHalf = async () => {
    const [first, second] = halvesOf(sketch);
    await fingers.down(1, first[0]);
    await fingers.along(1, first);
    return { first, second, drawn: await description() };
  };
  const checkedRight = async () => {
    await tapControl(page, "btnCheck");
    assert.equal(await message(page), "Right!");
  };

  test("a second finger resting on the graph from the start: the first draws the story, and the page is not zoomed", async () => {
    await fingers.down(1, sketch[0]);
    await fingers.down(2, [50, 95]);
    await fingers.along(1, sketch);
    await fingers.up(2);
    await fingers.up(1);
    assert.equal(await zoom(), 1);
    await checkedRight();
  });

  test("a second finger moving away from the first, as to zoom, midway: nothing drawn or zoomed, and the first draws on", async () => {
    const { first, second, drawn } = await drawFirstHalf();
    const ink = (await readCanvas(page)).count([0, 0, 0]);
    const { x, y } = fingers.where(1);
    // The second finger down by the first, then moving away from it; the first held as a hand
    // holds it, never quite still.
    await fingers.down(2, first.at(-1));
    for (let step = 1; step <= 20; step++) {
      await fingers.moveTo(2, x + 10 + 8 * step, y + 6 * step);
      await fingers.moveTo(1, x + (step % 2), y);
    }
    await fingers.up(2);
    assert.equal(await zoom(), 1);
    assert.equal(await description(), drawn, "the sketch as the first finger left it");
    assert.equal((await readCanvas(page)).count([0, 0, 0]), ink, "nothing drawn by the second finger");
    await fingers.along(1, second);
    await fingers.up(1);
    await checkedRight();
  });

  test("a touch the system cancels ends the stroke where it was, and a new touch draws on from there", async () => {
    const { second, drawn } = await drawFirstHalf();
    await fingers.cancel();
    await settled(page);
    assert.equal(await description(), drawn, "the sketch as the finger left it");
    await fingers.down(1, second[0]);
    await fingers.along(1, second);
    await fingers.up(1);
    await checkedRight();
  });
});

test("by keyboard: the arrows draw with the pen, D reads the sketch, and a reload keeps it", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?seed=3#draw" });
  await page.click("#exercise-lblStory-0");
  await page.keyboard.press("ArrowUp");
  for (let i = 0; i < 10; i++) await page.keyboard.press("ArrowRight");
  await page.keyboard.press("d");
  assert.equal(await message(page), "Your graph starts above zero; stays level; ends above zero.");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  assert.equal(await page.$eval("#exercise canvas", (c) => c.getAttribute("aria-description")),
    "Your graph starts above zero; stays level; ends above zero.");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
