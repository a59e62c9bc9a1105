// The page as a student uses it beyond the exercise window: the digits and Enter answer wherever
// the focus went, the close box closes by its own keys, About closes by Escape, the address's
// fragment opens a program and follows the program on screen, its seed is checked, and the
// service worker answers only the page's own address with the page.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { openProgram, readWindow, settled, shownIndices } from "./support/exercise-page.js";
import { kLesson } from "./support/expected-texts.js";
import { readProblem } from "./support/problem-reading.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const isOpen = (page, selector) => page.$eval(selector, (element) => element.open === true).catch(() => false);

// What takes the focus away from the exercise window before the student types.
const kDisturbances = [
  ["the Programs menu opened and closed", async (page) => {
    await page.click("#mnuCurvata-button");
    await page.click("#mnuCurvata-button");
  }],
  ["About closed by OK", async (page) => {
    await page.click("#mnuCurvata-button");
    await page.click('#mnuCurvata-menu [data-command="about"]');
    await page.click("#btnOK");
  }],
  ["the open program chosen again", async (page) => {
    await page.click("#mnuCurvata-button");
    await page.click('#mnuCurvata-menu [data-command="practice"]');
  }],
  ["a click on the workspace", (page) => page.mouse.click(kScreens.large.width - 5, kScreens.large.height - 5)],
  ["a click on the window's title bar", async (page) => {
    const bar = await page.$eval("#exercise .title-bar", (e) => { const r = e.getBoundingClientRect(); return [r.left + 200, r.top + 10]; });
    await page.mouse.click(...bar);
  }],
];

describe("the digits and Enter answer wherever the focus went", () => {
  for (const [what, disturb] of kDisturbances) {
    test(`after ${what}`, async () => {
      const page = await openPage(site, { screen: kScreens.large, address: "?seed=11#practice" });
      await page.waitForSelector("#exercise canvas");
      const { slots } = readProblem(await readWindow(page), "large");
      await disturb(page);
      await page.keyboard.press(String(slots[2]));
      assert.deepEqual(shownIndices(await readWindow(page), "lblNo"), [slots[2]], "a wrong digit gets its no");
      await page.keyboard.press(String(slots[1]));
      assert.deepEqual(shownIndices(await readWindow(page), "lblRight"), [slots[1]]);
      await disturb(page);
      await page.keyboard.press("Enter");
      assert.equal((await readWindow(page)).controls["lblRight-1"].visible, false, "Enter pressed Next Problem");
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  }
});

test("Enter and Space on a focused close box close its window, and the focus goes to the Programs button", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  await page.focus("#welcome .close-box");
  await page.keyboard.press("Space");
  assert.equal(await page.$("#welcome"), null);
  assert.equal(await page.evaluate(() => document.activeElement.id), "mnuCurvata-button");
  for (const key of ["Enter", "Space"]) {
    await openProgram(page, "practice");
    const { slots } = readProblem(await readWindow(page), "large");
    await page.keyboard.press(String(slots[1]));  // Next Problem shows and is the default button
    await page.focus("#exercise .close-box");
    await page.keyboard.press(key);
    assert.equal(await page.$("#exercise"), null, `${key} closed the window`);
    assert.equal(await page.evaluate(() => document.activeElement.id), "mnuCurvata-button");
  }
  await page.browserContext().close();
});

test("Escape closes About", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  await page.click("#mnuCurvata-button");
  await page.click('#mnuCurvata-menu [data-command="about"]');
  assert.ok(await isOpen(page, "#about"));
  await page.keyboard.press("Escape");
  assert.ok(!(await isOpen(page, "#about")));
  await page.browserContext().close();
});

describe("the address", () => {
  test("a new fragment opens its program; a fragment of no program opens nothing", async () => {
    const page = await openPage(site, { screen: kScreens.large });
    for (const fragment of ["#constructor", "#toString", "#about"]) {
      await page.evaluate((f) => (location.hash = f), fragment);
      await new Promise((resolve) => setTimeout(resolve, 200));
      assert.equal(await page.$("#exercise"), null, fragment);
    }
    await page.evaluate(() => (location.hash = "#introduction"));
    await page.waitForSelector("#exercise canvas");
    assert.equal((await readWindow(page)).caption, kLesson.introCaption);
    await page.browserContext().close();
  });

  test("the address names the program on screen, so that a reload opens what the student sees", async () => {
    const page = await openPage(site, { screen: kScreens.large, address: "?seed=4#introduction" });
    await page.waitForSelector("#exercise canvas");
    const fragment = () => page.evaluate(() => location.hash);
    const caption = async () => (await readWindow(page)).caption;
    // The menu's program replaces the one the address named.
    await page.click("#exercise .close-box");
    assert.equal(await fragment(), "", "no program on screen");
    await openProgram(page, "practice");
    assert.equal(await fragment(), "#practice");
    assert.equal(await page.evaluate(() => location.search), "?seed=4", "the query stays");
    // A changed fragment starts nothing while a program runs, and the address names it again.
    for (const other of ["#introduction", "#nothing"]) {
      await page.evaluate((f) => (location.hash = f), other);
      await page.waitForFunction(() => location.hash === "#practice", { timeout: 2000 });
    }
    assert.equal(await caption(), kLesson.practiceCaption);
    // Closed, a reload shows the welcome window, not a program an old fragment named.
    await page.click("#exercise .close-box");
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("html[data-ready]");
    assert.ok(await page.$("#welcome"));
    assert.equal(await page.$("#exercise"), null);
    // The introduction hands over to the practice: the address follows it.
    await openProgram(page, "introduction");
    assert.equal(await fragment(), "#introduction");
    await page.click("#exercise-btnTallerShorter-0");
    for (const key of ["Enter", "1", "Enter", "3", "Enter", "Enter", "3", "Enter", "2", "Enter", "1", "Enter"]) {
      await page.keyboard.press(key);
    }
    assert.equal(await caption(), kLesson.practiceCaption);
    assert.equal(await fragment(), "#practice");
    await page.browserContext().close();
  });

  test("a seed that is no whole number from 0 to 4294967295 is reported", async () => {
    const cases = [["abc", true], ["-1", true], ["1e3", true], ["4294967296", true], ["4294967295", false], ["0", false]];
    for (const [seed, reported] of cases) {
      const page = await openPage(site, { screen: kScreens.large, address: `?seed=${seed}` });
      const notice = await page.$eval(".top-bar .notice", (e) => e.textContent).catch(() => null);
      if (reported) assert.ok(notice?.includes(`"${seed}"`) && notice.includes("random order"), `${seed}: ${notice}`);
      else assert.equal(notice, null, seed);
      await page.browserContext().close();
    }
  });
});

test("after the first visit the service worker answers only the page's own address with the page", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const licence = await page.goto(`${site.server.url}fonts/LICENSE-fonts-liberation2.txt`);
  assert.match(await licence.text(), /SIL Open Font License|OFL/);
  const missing = await page.goto(`${site.server.url}notes-for-the-teacher.html`);
  assert.equal(missing.status(), 404);
  const again = await page.goto(`${site.server.url}?seed=3#practice`);
  assert.match(await again.text(), /<nav id="menus"/);
  await page.browserContext().close();
});

describe("the focus shows", () => {
  test("the exercise window's focus is drawn over its graph", async () => {
    const page = await openPage(site, { screen: kScreens.large });
    await page.focus("#mnuCurvata-button");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#exercise canvas");
    // The focus settles at the frame that first shows the window.
    await settled(page);
    assert.ok(await page.$eval("#exercise .client", (client) => client === document.activeElement));
    const { x, y, width, height } = await page.$eval("#exercise .client", (e) => e.getBoundingClientRect().toJSON());
    const shot = await page.screenshot({ clip: { x, y, width, height }, encoding: "binary", type: "png" });
    const pixels = await page.evaluate(async (bytes) => {
      const image = await createImageBitmap(new Blob([new Uint8Array(bytes)], { type: "image/png" }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      // Along the window's top edge and halfway down its left edge, over the graph's white.
      return [[image.width / 2, 0], [0, image.height / 2]].map(([px, py]) => [...context.getImageData(px, py, 1, 1).data].slice(0, 3));
    }, [...shot]);
    for (const pixel of pixels) assert.deepEqual(pixel, [0x1a, 0x5f, 0xb4], "the focus colour at the window's edge");
    await page.browserContext().close();
  });

  test("in forced colours the focused menu item keeps an outline", async () => {
    const page = await openPage(site, { screen: kScreens.large });
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
    await page.focus("#mnuCurvata-button");
    await page.keyboard.press("ArrowDown");
    const outline = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { role: document.activeElement.getAttribute("role"), style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
    });
    assert.deepEqual(outline, { role: "menuitem", style: "solid", width: 2 });
    await page.browserContext().close();
  });
});
