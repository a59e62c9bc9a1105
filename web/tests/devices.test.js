// The page on the screens students have: phones, a portrait tablet, Chromebooks and laptops with
// touch screens, a small desktop window and 200 % zoom. At every step of the introduction and
// of the first practice problems, every control lies within the screen's width, each one a
// finger taps is a target of 44 x 44 CSS px, and a tap does what it says; what a pick brings
// up is scrolled into view, and the graph is drawn at the device's pixels with the correct curve
// where it belongs. A story of Draw the Story is drawn by finger or mouse on the same screens,
// and a sketch is kept through a resize.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kTrackpadAndFinger, openPage, startSite } from "./support/browser.js";
import { clickControl, readCanvas, readWindow, settled, shownIndices, tapControl } from "./support/exercise-page.js";
import { kLesson, problemOfStory, wrongMessage } from "./support/expected-texts.js";
import { checkIsolatedCurve, readProblem } from "./support/problem-reading.js";
import { drawSketch, kSketches } from "./support/sketching.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kTouch = { isMobile: true, hasTouch: true };
const kDevices = [
  { name: "a small phone", screen: { width: 360, height: 640, ...kTouch }, ratio: 2 },
  { name: "a phone", screen: { width: 390, height: 844, ...kTouch }, ratio: 3 },
  { name: "a portrait tablet", screen: { width: 768, height: 1024, ...kTouch }, ratio: 2 },
  { name: "a Chromebook's touch screen", screen: { width: 1024, height: 768, hasTouch: true }, ratio: 1 },
  { name: "a laptop's touch screen", screen: { width: 1366, height: 768, hasTouch: true }, ratio: 1 },
  // Its main pointer a trackpad, which does not make the page's pointer coarse; a finger may still tap.
  { name: "a touch laptop used by its trackpad", screen: { width: 1366, height: 768 }, ratio: 1, fingers: true,
    args: kTrackpadAndFinger },
  { name: "a small desktop window", screen: { width: 800, height: 600 }, ratio: 1 },
  // What a 1280 x 900 window shows at 200 %.
  { name: "200 % zoom", screen: { width: 640, height: 450 }, ratio: 2 },
  { name: "a phone turned", screen: { width: 844, height: 390, ...kTouch }, ratio: 3 },
  { name: "a large phone turned", screen: { width: 915, height: 412, ...kTouch }, ratio: 3 },
  // A laptop's 1366 x 768 at 200 %.
  { name: "a laptop at 200 % zoom", screen: { width: 683, height: 384 }, ratio: 2 },
];

// The exercise window's client width in each layout (its form's, in twips / 15).
const kClientWidth = { large: 765, small: 844 };

// What reaches past the screen's width, and, on a touch screen, which control a finger taps is
// smaller than 44 x 44 CSS px or lies under another.
function findFaults(page, touch) {
  return page.evaluate((touch) => {
    const faults = [];
    const targets = document.querySelectorAll("#exercise [data-name], #exercise .close-box, .menu-button");
    for (const element of targets) {
      if (element.closest("[hidden]") || element.classList.contains("silent")) continue;
      const name = element.id || element.className;
      let box = element.getBoundingClientRect();
      if (box.width === 0) continue;
      if (box.left < 0 || box.right > innerWidth) faults.push(`${name} lies at ${box.left}..${box.right}`);
      if (!touch || !element.matches("button, .option") || element.classList.contains("on-graph")) continue;
      element.scrollIntoView({ block: "nearest" });
      box = element.getBoundingClientRect();
      const [x, y] = [box.left + box.width / 2, box.top + box.height / 2];
      for (const [dx, dy] of [[0, 0], [-21, -21], [21, -21], [-21, 21], [21, 21]]) {
        const hit = document.elementFromPoint(x + dx, y + dy);
        if (!element.contains(hit)) faults.push(`${name} is not under a finger at (${dx}, ${dy}): ${hit?.id || hit?.className}`);
      }
    }
    return faults;
  }, touch);
}

// What of the question is not on the screen together: the graph, the story and the numbers or
// options to answer with (a story to draw: its prompt and Check), all below the menu bar and
// above the screen's bottom.
function questionFaults(page) {
  return page.evaluate(() => {
    const top = document.querySelector("#workspace").getBoundingClientRect().top;
    const parts = ["#exercise .graph", "#exercise .number:not(.on-graph)", "#exercise .options", "#exercise [data-name^=lblStory]",
      "#exercise [data-name^=lblDrawPrompt]", "#exercise [data-name^=btnCheck]"];
    return [...document.querySelectorAll(parts.join(", "))]
      .filter((element) => !element.closest("[hidden]") && element.getBoundingClientRect().height > 0)
      .map((element) => [element.id || element.className, element.getBoundingClientRect()])
      .filter(([, box]) => box.top < top - 0.5 || box.bottom > innerHeight + 0.5)
      .map(([name, box]) => `${name} lies at ${box.top}..${box.bottom} of ${top}..${innerHeight}`);
  });
}

// Where the window is narrow: the captions and numbers on the graph smaller than 12 CSS px, or
// cut off by the graph's edge.
function graphLabelFaults(page) {
  return page.evaluate(() => {
    const window = document.querySelector("#exercise");
    if (!window.classList.contains("narrow")) return [];
    const labels = window.querySelector(".graph-labels");
    const scale = labels.getBoundingClientRect().width / labels.offsetWidth;
    const graph = window.querySelector(".graph").getBoundingClientRect();
    const texts = [...labels.querySelectorAll(".control:not(.caption-picture), .caption-picture span")];
    return texts
      .filter((text) => !text.closest("[hidden]") && text.textContent.trim() !== "")
      .flatMap((text) => {
        const px = parseFloat(getComputedStyle(text).fontSize) * scale;
        const box = text.getBoundingClientRect();
        const cut = box.left < graph.left - 0.5 || box.right > graph.right + 0.5 || box.top < graph.top - 0.5 || box.bottom > graph.bottom + 0.5;
        const name = `${text.closest("[data-name]").dataset.name} "${text.textContent}"`;
        return [...(px < 11.99 ? [`${name} is ${px} px`] : []), ...(cut ? [`${name} is cut off by the graph's edge`] : [])];
      });
  });
}

// Whether an element lies wholly on the screen now, to the half pixel that a scroll in whole
// pixels leaves of a layout in fractions; a control of the exercise window by its name.
const liesInView = (page, selector) =>
  page.$eval(selector, (e) => {
    const box = e.getBoundingClientRect();
    return box.top >= -0.5 && box.bottom <= innerHeight + 0.5 && box.left >= 0 && box.right <= innerWidth;
  });
const isInView = (page, name, index = 0) => liesInView(page, `#exercise-${name}-${index}`);

// Whether the graph's top is in view, where the screen has room for it and the control at once.
const graphTopStays = (page, name) =>
  page.$eval(`#exercise-${name}-0`, (e) => {
    const top = document.querySelector("#workspace").getBoundingClientRect().top;
    const graph = document.querySelector("#exercise .graph").getBoundingClientRect();
    return graph.top >= top - 0.5 || e.getBoundingClientRect().bottom - graph.top > innerHeight - top;
  });

for (const device of kDevices) {
  describe(`on ${device.name}, ${device.screen.width} x ${device.screen.height}`, () => {
    const taps = device.screen.hasTouch === true;
    const touch = taps || device.fingers === true;
    let page;
    let press;
    let menu;
    let own = null;  // a browser of the device's own pointers
    before(async () => {
      if (device.args) own = await startSite(undefined, { args: device.args });
      page = await openPage(own ?? site, { screen: device.screen, deviceScaleFactor: device.ratio, address: "?seed=7" });
      if (device.fingers) assert.ok(await page.evaluate(() => matchMedia("(pointer: fine) and (any-pointer: coarse)").matches));
      press = taps ? (name, index) => tapControl(page, name, index) : (name, index) => clickControl(page, name, index);
      menu = taps ? (selector) => page.tap(selector) : (selector) => page.click(selector);
      assert.deepEqual(await findFaults(page, touch), [], "the Programs button");
      await menu("#mnuCurvata-button");
      await menu('#mnuCurvata-menu [data-command="introduction"]');
      await page.waitForSelector("#exercise canvas");
    });
    after(async () => {
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
      await own?.close();
    });

    test("every step of the introduction fits the screen and goes on by taps", async () => {
      const tried = new Map();
      for (let step = 0; step < 40; ++step) {
        assert.deepEqual(await findFaults(page, touch), [], `step ${step}`);
        assert.deepEqual(await graphLabelFaults(page), [], `step ${step}: the graph's labels`);
        const w = await readWindow(page);
        if (w.caption === kLesson.practiceCaption) return;
        const shown = Object.entries(w.controls).filter(([, c]) => c.visible);
        const button = shown.find(([, c]) => c.isDefault);
        // A question to answer, not yet what a pick brought up.
        if (!button && !w.controls["lblErrorMess-0"].visible) assert.deepEqual(await questionFaults(page), [], `step ${step}: the question on one screen`);
        const question = w.controls["lblStoryIntro-0"].text;
        // The numbers under the graph: graphs' numbers or parts' numbers.
        const row = ["lblAnsClick", "lblIntAnsClick"].find((name) => w.controls[`${name}-1`].visible);
        const numbers = [1, 2, 3].filter((n) => row && !(tried.get(question) ?? []).includes(n));
        if (button) {
          await press(...button[0].split("-"));
        } else if (w.controls["btnTallerShorter-0"].visible) {
          await press("btnTallerShorter", 0);
        } else {
          assert.ok(numbers.length > 0, `step ${step} offers nothing to tap`);
          tried.set(question, [...(tried.get(question) ?? []), numbers[0]]);
          await press(row, numbers[0]);
          const after = await readWindow(page);
          const brought = after.controls["btnContinue-0"].visible ? "btnContinue" : "lblErrorMess";
          assert.ok(await isInView(page, brought), `${brought} after a pick is in view`);
          assert.ok(await graphTopStays(page, brought), `the graph's top stays in view where it fits with ${brought}`);
        }
      }
      assert.fail("the introduction did not hand over to the practice");
    });

    test("the first practice problems: a wrong and a right tap, their results in view, the graph at the device's pixels", async () => {
      const layout = await page.evaluate(() => document.documentElement.dataset.layout);
      for (let turn = 0; turn < 3; ++turn) {
        assert.deepEqual(await findFaults(page, touch), [], `problem ${turn + 1}`);
        assert.deepEqual(await questionFaults(page), [], `problem ${turn + 1}: the question on one screen`);
        assert.deepEqual(await graphLabelFaults(page), [], `problem ${turn + 1}: the graph's labels`);
        const { problem, slots } = readProblem(await readWindow(page), layout);
        await press("lblAnsClick", slots[2]);
        let w = await readWindow(page);
        assert.equal(w.controls["lblErrorMess-0"].text, wrongMessage(problem, 2, slots[2]));
        assert.ok(await isInView(page, "lblNo", slots[2]), "no is in view");
        assert.ok(await isInView(page, "lblErrorMess"), "the message is in view");
        assert.ok(await graphTopStays(page, "lblErrorMess"), "the graph's top stays in view where it fits with the message");
        assert.deepEqual(await findFaults(page, touch), [], `problem ${turn + 1} after a wrong pick`);
        await press("lblAnsClick", slots[1]);
        w = await readWindow(page);
        assert.deepEqual(shownIndices(w, "lblRight"), [slots[1]]);
        assert.ok(await isInView(page, "lblRight", slots[1]), "Right! is in view");
        assert.ok(await isInView(page, "btnNextProblem"), "Next Problem is in view");
        assert.ok(await graphTopStays(page, "btnNextProblem"), "the graph's top stays in view where it fits with Next Problem");
        const canvas = await readCanvas(page);
        const cssWidth = await page.$eval("#exercise canvas", (c) => c.getBoundingClientRect().width);
        assert.equal(canvas.width, Math.round(cssWidth * device.ratio), "one canvas pixel to a device pixel");
        checkIsolatedCurve(canvas, layout, canvas.width / kClientWidth[layout], problem, slots);
        await press("btnNextProblem");
      }
    });

    test("a story drawn by finger or mouse: the story on one screen, its buttons under a finger, and Check's verdict in view", async () => {
      // A running program is closed before another opens.
      await menu("#exercise .close-box");
      await menu("#mnuCurvata-button");
      await menu('#mnuCurvata-menu [data-command="draw"]');
      await settled(page);
      assert.equal((await readWindow(page)).caption, kLesson.drawCaption);
      const layout = await page.evaluate(() => document.documentElement.dataset.layout);
      for (let turn = 0; turn < 2; ++turn) {
        // As the page left it, before the finger check below scrolls each button into view.
        await settled(page);
        assert.deepEqual(await questionFaults(page), [], `story ${turn + 1}: the story on one screen`);
        assert.deepEqual(await graphLabelFaults(page), [], `story ${turn + 1}: the graph's labels`);
        assert.deepEqual(await findFaults(page, touch), [], `story ${turn + 1}`);
        const story = problemOfStory((await readWindow(page)).controls["lblStory-0"].text).number;
        await drawSketch(page, layout, kSketches[story], { finger: taps });
        await press("btnCheck");
        const w = await readWindow(page);
        assert.equal(w.controls["lblErrorMess-0"].text, "Right!", `story ${story}`);
        assert.ok(await isInView(page, "lblErrorMess"), "the verdict is in view");
        assert.ok(await isInView(page, "btnNextStory"), "Next Story is in view");
        assert.deepEqual(await findFaults(page, touch), [], `story ${turn + 1} checked`);
        await press("btnNextStory");
      }
    });
  });
}

// The page at a new size and pixel ratio, once the exercise window is fitted to it: the frames
// first, since the canvas of a turn at the same ratio already meets the condition before its re-fit.
async function resizeTo(page, width, height, ratio) {
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  await page.waitForFunction(() => {
    const c = document.querySelector("#exercise canvas");
    const box = c.getBoundingClientRect();
    return box.right <= innerWidth && c.width === Math.round(box.width * devicePixelRatio);
  }, { timeout: 2000 });
}

describe("a window resized, turned and zoomed keeps the student's place", () => {
  test("from a desktop window to a phone's portrait and landscape and back", async () => {
    const page = await openPage(site, { screen: { width: 1280, height: 900 }, address: "?seed=7#practice" });
    await page.waitForSelector("#exercise canvas");
    const { problem, slots } = readProblem(await readWindow(page), "large");
    await page.keyboard.press(String(slots[3]));
    const texts = (w) => JSON.stringify(Object.values(w.controls).map((c) => [c.text, c.visible, c.framed]));
    const before = texts(await readWindow(page));
    for (const [width, height, ratio] of [[390, 844, 3], [844, 390, 3], [640, 450, 2], [683, 384, 2], [1280, 900, 1]]) {
      await resizeTo(page, width, height, ratio);
      const w = await readWindow(page);
      assert.equal(texts(w), before, `${width} x ${height}: the same problem, pick and message`);
      assert.ok(await isInView(page, "lblErrorMess"), `${width} x ${height}: the message is in view`);
      assert.ok(await graphTopStays(page, "lblErrorMess"), `${width} x ${height}: the graph's top where it fits with the message`);
      const canvas = await readCanvas(page);
      const cssWidth = await page.$eval("#exercise canvas", (c) => c.getBoundingClientRect().width);
      assert.ok(cssWidth <= width, `${width} x ${height}: the graph fits`);
      assert.equal(canvas.width, Math.round(cssWidth * ratio), `${width} x ${height}: drawn at the new density`);
      assert.equal(canvas.count([255, 0, 0]) > 0 && canvas.count([0, 0, 255]) > 0, true, "the curves are drawn");
    }
    await page.keyboard.press(String(slots[1]));
    checkIsolatedCurve(await readCanvas(page), "large", 1, problem, slots);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
});

test("a sketch is kept through a resize, a turn and a zoom", async () => {
  const page = await openPage(site, { screen: { width: 1280, height: 900 }, address: "?seed=7#draw" });
  await page.waitForSelector("#exercise canvas");
  await drawSketch(page, "large", [[0, 20], [50, 60], [100, 60]]);
  const describe = () => page.$eval("#exercise canvas", (c) => c.getAttribute("aria-description"));
  const sketched = await describe();
  assert.equal(sketched, "Your graph starts above zero; rises, then stays level; ends above zero.");
  for (const [width, height, ratio] of [[390, 844, 3], [844, 390, 3], [683, 384, 2], [1280, 900, 1]]) {
    await resizeTo(page, width, height, ratio);
    assert.equal(await describe(), sketched, `${width} x ${height}: the same sketch`);
    assert.ok((await readCanvas(page)).count([0, 0, 0]) > 100, `${width} x ${height}: the sketch is drawn`);
  }
  await page.keyboard.press("Enter");
  assert.match((await readWindow(page)).controls["lblErrorMess-0"].text, /./, "the kept sketch is checked");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("a tapped Programs button does not stay lit once its menu is closed", async () => {
  const page = await openPage(site, { screen: { width: 390, height: 844, ...kTouch }, deviceScaleFactor: 3 });
  const background = () => page.$eval("#mnuCurvata-button", (b) => getComputedStyle(b).backgroundColor);
  const unlit = await background();
  await page.tap("#mnuCurvata-button");
  assert.notEqual(await background(), unlit, "lit while its menu is open");
  await page.tap("#mnuCurvata-button");
  assert.equal(await page.$eval("#mnuCurvata-menu", (m) => m.hidden), true);
  assert.equal(await background(), unlit);
  await page.browserContext().close();
});

test("the welcome and About windows fit a small phone, their texts whole and OK under a finger", async () => {
  const page = await openPage(site, { screen: { width: 360, height: 640, ...kTouch }, deviceScaleFactor: 2 });
  const outside = (selector) => page.$$eval(selector, (all) => all
    .filter((e) => e.getBoundingClientRect().width > 0)
    .filter((e) => e.getBoundingClientRect().left < 0 || e.getBoundingClientRect().right > innerWidth || e.scrollWidth > e.clientWidth + 1)
    .map((e) => e.id || e.className));
  assert.deepEqual(await outside("#welcome, #welcome .label, #welcome .close-box"), []);
  await page.tap("#mnuCurvata-button");
  await page.tap('#mnuCurvata-menu [data-command="about"]');
  assert.deepEqual(await outside("#about, #about .label, #about .button, #about .close-box"), []);
  const ok = await page.$eval("#btnOK", (b) => [b.getBoundingClientRect().width, b.getBoundingClientRect().height]);
  assert.ok(ok[0] >= 44 && ok[1] >= 44, `OK is ${ok}`);
  await page.tap("#btnOK");
  assert.equal(await page.$eval("#about", (d) => d.open), false);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// Phones held sideways, where a window is taller than the screen: About opens at its top, and a
// reload in the introduction shows Continue where the student left it.
const kSideways = [
  { name: "a small phone turned", screen: { width: 640, height: 360, ...kTouch }, ratio: 2 },
  { name: "a phone turned", screen: { width: 844, height: 390, ...kTouch }, ratio: 3, lang: "de" },
  { name: "a short phone turned", screen: { width: 568, height: 320, ...kTouch }, ratio: 2, lang: "es" },
];

describe("phones held sideways", () => {
  for (const phone of kSideways) {
    const address = phone.lang ? `?lang=${phone.lang}` : "";
    test(`${phone.name}, ${phone.screen.width} x ${phone.screen.height}: About opens at its top, its caption and close box in view`, async () => {
      const page = await openPage(site, { screen: phone.screen, deviceScaleFactor: phone.ratio, address });
      await page.tap("#mnuCurvata-button");
      await page.tap('#mnuCurvata-menu [data-command="about"]');
      await settled(page);
      assert.ok(await liesInView(page, "#about-caption"), "the caption is in view");
      assert.ok(await liesInView(page, "#about .close-box"), "the close box is in view");
      assert.equal(await page.evaluate(() => document.activeElement.id), "btnOK", "OK has the focus, as on the desktop");
      await page.tap("#about .close-box");
      assert.equal(await page.$eval("#about", (d) => d.open), false);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });

    test(`${phone.name}, ${phone.screen.width} x ${phone.screen.height}: a reload in the introduction keeps Continue in view`, async () => {
      const page = await openPage(site, { screen: phone.screen, deviceScaleFactor: phone.ratio, address: `${address}#introduction` });
      // Taller, and the first question's right graph: each brings up Continue.
      for (const [name, index] of [["btnTallerShorter", 0], ["btnContinue", 0], ["lblAnsClick", 1]]) {
        await tapControl(page, name, index);
        await settled(page);
      }
      for (const when of ["before", "after"]) {
        assert.ok((await readWindow(page)).controls["btnContinue-0"].visible, `Continue shows ${when} the reload`);
        assert.ok(await isInView(page, "btnContinue"), `Continue is wholly in view ${when} the reload`);
        if (when === "before") {
          await page.reload({ waitUntil: "load" });
          await page.waitForSelector("html[data-ready]");
          await settled(page);
        }
      }
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  }
});
