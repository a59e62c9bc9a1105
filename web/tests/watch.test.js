// The Watch view on the page: opened by a mouse click, a finger's tap and the W key from every
// program's offer, replayed and closed by button, Enter and Escape, its focus and its parts as
// a student sees and hears them on phones, a tablet, a Chromebook and a desktop; the sweep that
// moves and ends, five still moments for a student who asks for less motion, the live line said
// once per run, the tone along the sweep, and nothing of the view fetched before it is asked for.
import assert from "node:assert/strict";
import { mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { kRepoDir, kSiteDir, openPage, startSite } from "./support/browser.js";
import { readAccessibilityTree, nodesOf } from "./support/accessibility.js";
import { catchTones } from "./support/caught-tones.js";
import { clickControl, readWindow, settled, tapControl } from "./support/exercise-page.js";
import { kProblems } from "./support/expected-texts.js";
import { drawSketch, kSketches } from "./support/sketching.js";

const { default: createCurvata } = await import(path.join(kRepoDir, "build-web", "engine", "module", "curvata.js"));
// The binary handed over: Node's fetch takes no file paths.
const engine = await createCurvata({ wasmBinary: readFileSync(path.join(kSiteDir, "engine", "curvata.wasm")) });

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kTouch = { isMobile: true, hasTouch: true };
const kScreens = [
  { name: "a phone upright", screen: { width: 360, height: 640, ...kTouch }, ratio: 3, shot: "phone-upright" },
  { name: "a phone turned", screen: { width: 640, height: 360, ...kTouch }, ratio: 3, shot: "phone-turned" },
  { name: "a tablet", screen: { width: 768, height: 1024, ...kTouch }, ratio: 2 },
  { name: "a Chromebook", screen: { width: 1366, height: 768 }, ratio: 1 },
  { name: "a desktop", screen: { width: 1280, height: 800 }, ratio: 1 },
];
const kPhone = kScreens[0];
const kShots = path.join(kSiteDir, "..", "watch-shots");

// The practice on problem 12 from a fixed seed; the numbers picked in turn until one is wrong
// (or right): returns that number.
const kPractice = "?seed=4&problems=12#practice";
async function pick(page, right) {
  for (const n of [1, 2, 3]) {
    await page.keyboard.press(String(n));
    const w = await readWindow(page);
    if (w.controls[`lblRight-${n}`].visible === right) return n;
    if (w.controls[`lblRight-${n}`].visible) break;
  }
  throw new Error(`no ${right ? "right" : "wrong"} pick`);
}

// The same practice's view in the engine, as the page plays it: what its Watch view tells.
function toldOfWrongPick(number) {
  const exercise = new engine.Exercise("large", 4, 1, Float64Array.from({ length: 95 }, () => 9));
  exercise.chooseProblems([12]);
  exercise.load(2);
  for (let n = 1; n <= number; n++) exercise.key(48 + n);
  exercise.click("btnWatch", 0);
  const watch = exercise.openWatch();
  const told = watch.told();
  watch.delete();
  exercise.delete();
  return told;
}

const open = async (page) => page.waitForSelector("dialog.watch-view[open]");
const closed = (page) => page.waitForFunction(() => !document.querySelector("dialog.watch-view"));

// The open view as the student sees it: its texts, where the focus is, and each part's box.
function readView(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector("dialog.watch-view");
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    const canvases = [...dialog.querySelectorAll("canvas")];
    const parts = {
      title: dialog.querySelector("#watch-title"),
      scene: dialog.querySelector(".watch-pictures > canvas, .watch-stills"),
      graph: dialog.querySelector(".watch-graph canvas"),
      live: dialog.querySelector("[aria-live]"),
      replay: dialog.querySelector(".watch-replay"),
      close: dialog.querySelector(".watch-close"),
    };
    return {
      title: parts.title.textContent,
      story: dialog.querySelector(".watch-story").textContent,
      captions: [...dialog.querySelectorAll(".watch-graph span")].map((span) => span.textContent),
      buttons: [parts.replay.textContent, parts.close.textContent],
      focused: document.activeElement === parts.replay ? "replay" : document.activeElement?.className,
      boxes: Object.fromEntries(Object.entries(parts).map(([name, element]) => [name, box(element)])),
      dialog: box(dialog),
      viewport: { width: innerWidth, height: innerHeight },
      // Each canvas's backing store against the CSS pixels it covers.
      sharp: canvases.every((canvas) => canvas.width === Math.round(canvas.getBoundingClientRect().width * devicePixelRatio) &&
        canvas.height === Math.round(canvas.getBoundingClientRect().height * devicePixelRatio)),
      stills: dialog.querySelectorAll(".watch-stills canvas").length,
    };
  });
}

// A hash of a canvas's pixels, in the order shown: the scene and the graph, or the five still scenes and the graph.
const canvasPrint = (page, which) => page.evaluate((which) => {
  const canvas = document.querySelectorAll("dialog.watch-view canvas")[which];
  const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let hash = 0;
  for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + data[i + 1] * 7 + data[i + 2] * 13) | 0;
  return hash;
}, which);

const frames = (page) => page.evaluate(() => performance.getEntriesByName("curvata-watch-frame").length);
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Every part inside the viewport and the dialog, none cut off, and no two overlapping.
function checkInView(view, where) {
  const entries = Object.entries(view.boxes);
  const within = (b, outer) => b.left >= outer.left && b.top >= outer.top && b.right <= outer.right && b.bottom <= outer.bottom;
  const screen = { left: 0, top: 0, right: view.viewport.width, bottom: view.viewport.height };
  for (const [name, b] of entries) {
    assert.ok(within(b, screen) && within(b, view.dialog),
      `${where}: ${name} at ${JSON.stringify(b)} lies in the ${view.viewport.width} x ${view.viewport.height} screen and the dialog`);
    assert.ok(b.right - b.left > 0 && b.bottom - b.top > 0, `${where}: ${name} shows`);
  }
  for (const [i, [a, ba]] of entries.entries()) {
    for (const [b, bb] of entries.slice(i + 1)) {
      const apart = ba.right <= bb.left || bb.right <= ba.left || ba.bottom <= bb.top || bb.bottom <= ba.top;
      assert.ok(apart, `${where}: ${a} and ${b} do not overlap`);
    }
  }
}

describe("the practice's offers", () => {
  test("a wrong pick's Watch graph N opens by mouse: a modal dialog named by its title, the focus on Replay, Escape closes it", async () => {
    const page = await openPage(site, { address: kPractice });
    await page.evaluate(catchTones);
    const n = await pick(page, false);
    await clickControl(page, "btnWatch");
    await open(page);
    const view = await readView(page);
    assert.equal(view.title, `Watch graph ${n}`);
    assert.equal(view.story, kProblems[12].story);
    assert.deepEqual(view.captions, [kProblems[12].up, kProblems[12].across]);
    assert.deepEqual(view.buttons, ["Replay", "Close"]);
    assert.equal(view.focused, "replay", "the focus starts on Replay");
    const dialogs = nodesOf(await readAccessibilityTree(page), "dialog", view.title);
    assert.equal(dialogs.length, 1, "a screen reader hears a dialog named by its title");
    assert.equal(await page.$eval("dialog.watch-view", (d) => d.getAttribute("aria-modal")), "true");
    // The tone starts with the sweep, and lasts as long.
    await page.waitForFunction(() => window.played.length === 1);
    const [tone] = await page.evaluate(() => window.played.map(({ rate, samples }) => samples.length / rate));
    assert.ok(tone > 3 && tone < 5, `a tone of the sweep's four seconds, not ${tone}`);
    await page.keyboard.press("Escape");
    await closed(page);
    assert.ok(await page.evaluate(() => window.stops >= 1), "closing stops the tone");
    assert.equal(await page.evaluate(() => document.activeElement.id), "exercise-btnWatch-0", "the focus is back on the button");
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test("the right pick's Watch opens by the W key, and Close closes it", async () => {
    const page = await openPage(site, { address: kPractice });
    await pick(page, true);
    const before = await page.evaluate(() => document.activeElement.id);
    await page.keyboard.press("w");
    await open(page);
    assert.equal((await readView(page)).title, "Watch");
    await page.click("dialog.watch-view .watch-close");
    await closed(page);
    assert.equal(await page.evaluate(() => document.activeElement.id), before, "the focus is back where the key was pressed");
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
});

describe("the other programs' offers", () => {
  test("Draw the Story after a check: Watch your graph and Watch the story's graph", async () => {
    const page = await openPage(site, { address: "?seed=2#draw" });
    const story = await page.$eval("#exercise-lblStory-0", (label) => label.textContent);
    const number = Object.values(kProblems).find((p) => p.story === story).number;
    await drawSketch(page, "large", kSketches[number]);
    await clickControl(page, "btnCheck");
    await settled(page);
    for (const button of ["btnWatch", "btnWatchStory"]) {
      const caption = (await readWindow(page)).controls[`${button}-0`].text;
      await clickControl(page, button);
      await open(page);
      const view = await readView(page);
      assert.equal(view.title, caption, `${button} opens its own view`);
      assert.equal(view.story, story);
      await page.keyboard.press("Escape");
      await closed(page);
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test("the introduction's speed graph plays with its captions", async () => {
    const page = await openPage(site, { address: "#introduction" });
    await clickControl(page, "btnTallerShorter", 0);
    for (const key of ["Enter", "1"]) await page.keyboard.press(key);
    await clickControl(page, "btnContinue");
    for (const key of ["3", "Enter"]) await page.keyboard.press(key);
    await settled(page);
    await clickControl(page, "btnWatch");
    await open(page);
    const view = await readView(page);
    assert.equal(view.title, "Watch");
    assert.deepEqual(view.captions, ["speed", "time"]);
    await page.keyboard.press("Escape");
    await closed(page);
    await page.browserContext().close();
  });
});

describe("on a phone", () => {
  test("a tap opens it; Replay by tap and by Enter starts the sweep again; the sweep moves and ends; a tap on Close closes it", async () => {
    const page = await openPage(site, { address: kPractice, screen: kPhone.screen, deviceScaleFactor: kPhone.ratio });
    await pick(page, false);
    await tapControl(page, "btnWatch");
    await open(page);
    const early = await canvasPrint(page, 0);
    await pause(1500);
    assert.notEqual(await canvasPrint(page, 0), early, "the scene moves");
    await pause(3500);
    const count = await frames(page);
    const end = await canvasPrint(page, 0);
    await pause(300);
    assert.equal(await frames(page), count, "after the sweep no frame is drawn");
    assert.equal(await canvasPrint(page, 0), end, "the scene stays at its end");
    for (const replay of [() => page.tap("dialog.watch-view .watch-replay"), () => page.keyboard.press("Enter")]) {
      await page.focus("dialog.watch-view .watch-replay");
      await replay();
      await pause(500);
      assert.ok(await frames(page) > count + 5, "Replay sweeps again");
      assert.notEqual(await canvasPrint(page, 0), end, "from the start");
      await pause(4200);
    }
    await page.tap("dialog.watch-view .watch-close");
    await closed(page);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });
});

describe("every part in view", () => {
  for (const { name, screen, ratio, shot } of kScreens) {
    test(`on ${name}: the title, both pictures, the live line, Replay and Close, none over another, drawn sharp`, async () => {
      const page = await openPage(site, { address: kPractice, screen, deviceScaleFactor: ratio });
      await pick(page, false);
      // The button flows with the rest of a narrow window: within the screen's width once
      // scrolled to, and a finger's target on a touch screen.
      const button = await page.$eval("#exercise-btnWatch-0", (element) => {
        element.scrollIntoView({ block: "nearest" });
        const box = element.getBoundingClientRect();
        return { left: box.left, right: box.right, width: box.width, height: box.height, top: box.top, bottom: box.bottom };
      });
      assert.ok(button.left >= 0 && button.right <= screen.width && button.top >= 0 && button.bottom <= screen.height, `the Watch button at ${JSON.stringify(button)}`);
      if (screen.hasTouch) {
        assert.ok(button.width >= 44 && button.height >= 44, "a finger's target");
        await tapControl(page, "btnWatch");
      } else {
        await clickControl(page, "btnWatch");
      }
      await open(page);
      await pause(2000);
      const view = await readView(page);
      checkInView(view, name);
      assert.ok(view.sharp, "each canvas at the device's pixels");
      if (shot) {
        mkdirSync(kShots, { recursive: true });
        await page.screenshot({ path: path.join(kShots, `${shot}.png`) });
      }
      await page.browserContext().close();
    });
  }
});

describe("for a student who asks for less motion", () => {
  test("five still moments side by side, in view, and nothing moves", async () => {
    for (const { name, screen, ratio } of [kScreens[0], kScreens[1], kScreens[3]]) {
      const context = await site.browser.createBrowserContext();
      const page = await context.newPage();
      await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
      await page.setViewport({ ...screen, deviceScaleFactor: ratio });
      await page.goto(site.server.url + kPractice);
      await page.waitForSelector("html[data-ready]");
      await pick(page, false);
      await clickControl(page, "btnWatch");
      await open(page);
      await pause(600);
      const view = await readView(page);
      assert.equal(view.stills, 5, name);
      checkInView(view, name);
      const stills = [];
      for (let i = 0; i < 5; i++) stills.push(await canvasPrint(page, i));
      assert.ok(new Set(stills).size > 1, "the moments differ");
      assert.equal(await frames(page), 0, "no frame of a sweep is drawn");
      await page.click("dialog.watch-view .watch-replay");
      await pause(300);
      assert.equal(await frames(page), 0, "nor after Replay");
      await context.close();
    }
  });
});

describe("the live line", () => {
  test("says each run of the graph once, in order, and again after Replay", async () => {
    const page = await (await site.browser.createBrowserContext()).newPage();
    await page.evaluateOnNewDocument(() => {
      window.liveSets = [];
      new MutationObserver((records) => {
        for (const record of records) {
          const live = record.target.closest?.("[aria-live]") ?? record.target.parentElement?.closest("[aria-live]");
          if (live?.closest("dialog.watch-view") && record.type === "childList" && record.addedNodes.length) window.liveSets.push(live.textContent);
        }
      }).observe(document, { subtree: true, childList: true, characterData: true });
    });
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(site.server.url + kPractice);
    await page.waitForSelector("html[data-ready]");
    const n = await pick(page, false);
    const told = toldOfWrongPick(n);
    await clickControl(page, "btnWatch");
    await open(page);
    await pause(4600);
    assert.deepEqual(await page.evaluate(() => window.liveSets), told, "each run once");
    await page.click("dialog.watch-view .watch-replay");
    await pause(4600);
    assert.deepEqual(await page.evaluate(() => window.liveSets), [...told, ...told], "and once again");
    await page.browserContext().close();
  });
});

describe("the page's start", () => {
  test("fetches nothing of the Watch view until the student asks, and it once", async () => {
    const page = await (await site.browser.createBrowserContext()).newPage();
    const fetched = [];
    page.on("request", (request) => fetched.push(new URL(request.url()).pathname));
    await page.setViewport({ width: 1280, height: 800 });
    await page.goto(site.server.url + kPractice);
    await page.waitForSelector("html[data-ready]");
    await pick(page, false);
    await pause(500);
    assert.deepEqual(fetched.filter((file) => file.includes("watch")), [], "nothing before");
    for (let i = 0; i < 2; i++) {
      await clickControl(page, "btnWatch");
      await open(page);
      await page.keyboard.press("Escape");
      await closed(page);
    }
    assert.deepEqual(fetched.filter((file) => file.includes("watch")), ["/watch-view.js"], "the view's script, once");
    await page.browserContext().close();
  });
});
