// A reload (which is also what a Chromebook does to a tab it discarded) comes back to the same
// screen: in the middle of the introduction and in the review pass of a practice. Closing the
// window with its close box ends the session.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { kScreens, openPage, startSite, waitUntilReady } from "./support/browser.js";
import { looksOf, openProgram, readCanvas, readWindow, shownIndices } from "./support/exercise-page.js";
import { kCurveColors, kLesson } from "./support/expected-texts.js";
import { readProblem } from "./support/problem-reading.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

// The screen as the student sees it: every control, the caption, the graph's colours.
async function readScreen(page) {
  const w = await readWindow(page);
  const canvas = await readCanvas(page);
  const colours = [[0, 0, 0], ...Object.values(kCurveColors)].map((rgb) => canvas.count(rgb));
  return { caption: w.caption, graph: w.graphName, looks: looksOf(w), colours };
}

async function reload(page) {
  await page.reload({ waitUntil: "load" });
  await waitUntilReady(page);
  await page.waitForSelector("#exercise canvas");
}

test("a reload in the middle of the introduction comes back to the same screen, where the keys go on", async () => {
  const page = await openPage(site, { screen: kScreens.small });
  await openProgram(page, "introduction");
  await page.click("#exercise-btnTallerShorter-0");
  await page.keyboard.press("Enter");
  await page.keyboard.press("2");
  const before = await readScreen(page);
  assert.equal((await readWindow(page)).controls["lblErrorMess-0"].text, kLesson.question1Wrong);
  await reload(page);
  assert.deepEqual(await readScreen(page), before);
  assert.equal(await page.$("#welcome"), null, "no welcome over the program");
  await page.keyboard.press("1");
  assert.equal((await readWindow(page)).controls["lblErrorMess-0"].text, kLesson.question1Right);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("a reload keeps the option the student chose", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  await openProgram(page, "introduction");
  await page.click("#exercise-btnTallerShorter-1");
  const checked = () => page.$$eval("#exercise .option input", (inputs) => inputs.map((input) => input.checked));
  assert.deepEqual(await checked(), [false, true]);
  await reload(page);
  assert.equal((await readWindow(page)).controls["lblErrorMess-0"].text, kLesson.shorter);
  assert.deepEqual(await checked(), [false, true], "Shorter is still the one chosen");
  await page.click("#exercise-btnTallerShorter-0");
  await reload(page);
  assert.deepEqual(await checked(), [true, false]);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("a reload in the review pass comes back to the same problem, its wrong pick and its order", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?seed=11#practice" });
  await page.waitForSelector("#exercise canvas");
  let missed = null;
  for (let n = 0; n < 20; ++n) {
    const { problem, slots } = readProblem(await readWindow(page), "large");
    if (missed === null) {
      missed = problem;
      await page.keyboard.press(String(slots[2]));
    }
    await page.keyboard.press(String(slots[1]));
    if (n < 19) await page.keyboard.press("Enter");
  }
  // The first pass is over: the button offers the review.
  assert.ok((await readWindow(page)).controls["btnReviewMissed-0"].visible);
  await page.keyboard.press("Enter");
  const { problem, slots } = readProblem(await readWindow(page), "large");
  assert.equal(problem.number, missed.number, "the review pass brings the missed problem back");
  await page.keyboard.press(String(slots[3]));
  const before = await readScreen(page);
  await reload(page);
  assert.deepEqual(await readScreen(page), before);
  await page.keyboard.press(String(slots[1]));
  assert.deepEqual(shownIndices(await readWindow(page), "lblRight"), [slots[1]]);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("the close box ends the session: a reload starts afresh at the welcome", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  await openProgram(page, "practice");
  await page.keyboard.press("1");
  await page.click("#exercise .close-box");
  await page.reload({ waitUntil: "load" });
  await waitUntilReady(page);
  assert.notEqual(await page.$("#welcome"), null);
  assert.equal(await page.$("#exercise"), null);
  await page.browserContext().close();
});

test("another seed in the address is another run, not the stored one", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?seed=11#practice" });
  await page.waitForSelector("#exercise canvas");
  await page.keyboard.press("1");
  await page.goto(`${site.server.url}?seed=12`, { waitUntil: "load" });
  await waitUntilReady(page);
  assert.notEqual(await page.$("#welcome"), null, "a new run begins at the welcome");
  await page.browserContext().close();
});

test("a stored session that is none starts afresh at the welcome, without an error", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  for (const inputs of [[["load", 2], ["click", {}, "x"]], [["delete"]], "load", [["key"]], [["unload"]]]) {
    await page.evaluate((inputs) => sessionStorage.setItem("curvata-session", JSON.stringify({ search: "", layout: "large", seed: 5, inputs })), inputs);
    await page.reload({ waitUntil: "load" });
    await waitUntilReady(page);
    assert.notEqual(await page.$("#welcome"), null, JSON.stringify(inputs));
    assert.equal(await page.evaluate(() => sessionStorage.getItem("curvata-session")), null, "the copy is forgotten");
    await openProgram(page, "practice");
    await page.click("#exercise .close-box");
  }
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
