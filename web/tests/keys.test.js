// The key table (tests/data/keys.json) on the page: each key as a keyboard delivers it to
// Chromium (its key, its code, the keypad, the modifiers; a French keyboard's too), in each
// situation of the exercise window, and what the student then sees and hears.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { kRepoDir, kScreens, openPage, startSite } from "./support/browser.js";
import { catchTones } from "./support/caught-tones.js";
import { clickControl, looksOf, readWindow, settled, shownIndices } from "./support/exercise-page.js";
import { readProblem } from "./support/problem-reading.js";
import { drawSketch } from "./support/sketching.js";

const kCases = JSON.parse(readFileSync(path.join(kRepoDir, "tests", "data", "keys.json"), "utf8")).cases;

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kPrograms = { practice: "practice", answered: "practice", introduction: "introduction", drawing: "draw", checked: "draw" };
const kModifierBits = { alt: 1, ctrl: 2, meta: 4, shift: 8 };
const kVirtualKeys = { Enter: 13, Escape: 27, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };
const kKeypadCodes = { Enter: "NumpadEnter", ArrowUp: "Numpad8", ArrowDown: "Numpad2", ArrowLeft: "Numpad4", ArrowRight: "Numpad6" };

// The key events Chromium gets from the keyboard for a case.
function keyEvents(c) {
  const key = c.types ?? c.name;
  const modifiers = (c.held ?? []).reduce((bits, held) => bits | kModifierBits[held], 0);
  const typed = c.types ?? "";
  let code = c.name;
  if (c.digitRow) code = `Digit${c.digitRow}`;
  else if (c.keypad) code = kKeypadCodes[c.name] ?? `Numpad${typed}`;
  else if (typed) code = /[a-z]/i.test(typed) ? `Key${typed.toUpperCase()}` : `Digit${typed}`;
  const virtual = kVirtualKeys[c.name] ?? (c.keypad ? 0x60 + Number(typed) : typed.toUpperCase().charCodeAt(0));
  const text = modifiers & 7 ? undefined : c.name === "Enter" ? "\r" : c.types;
  const common = { key, code, modifiers, location: c.keypad ? 3 : 0, windowsVirtualKeyCode: virtual };
  return [{ type: text ? "keyDown" : "rawKeyDown", text, ...common }, { type: "keyUp", ...common }];
}

// Whether each key went on past the window.
function watchKeys() {
  window.wentOn = [];
  document.addEventListener("keydown", (event) => window.wentOn.push(!event.defaultPrevented));
}

// A page whose exercise window is in the case's situation, reached as a student would.
async function pageAt(c) {
  const page = await openPage(site, { screen: kScreens.large, address: `?seed=7#${kPrograms[c.in]}` });
  await page.waitForSelector("#exercise canvas");
  if (c.in === "answered") await clickControl(page, "lblAnsClick", readProblem(await readWindow(page), "large").slots[1]);
  if (c.in === "introduction") {
    await clickControl(page, "btnTallerShorter", 0);
    await clickControl(page, "btnContinue");
  }
  if (c.in === "checked") {
    await drawSketch(page, "large", [[0, 50], [100, 50]]);
    await clickControl(page, "btnCheck");
  }
  await settled(page);
  return page;
}

const listenTo = (page, n) =>
  page.evaluate((name) => [...document.querySelectorAll("#exercise button")].find((b) => b.textContent === name).click(), `Listen to graph ${n}`);

// The pitch heard in a tone, by its zero crossings, against halfway up the graph (440 Hz, two
// octaves from 220 Hz at the bottom to 880 Hz at the top).
function penHeard({ rate, samples }, pen) {
  let crossings = 0;
  for (let i = 1; i < samples.length; ++i) if (samples[i - 1] < 0 !== samples[i] < 0) crossings += 1;
  const ratio = crossings / 2 / (samples.length / rate) / 440;
  return { up: ratio > 1.03, down: ratio < 1 / 1.03, right: Math.abs(ratio - 1) < 0.02 }[pen];
}

test("every key of the table, in its situation, does on the page what the student expects", async () => {
  for (const c of kCases) {
    const what = JSON.stringify(c);
    const page = await pageAt(c);
    await page.evaluate(catchTones);
    await page.evaluate(watchKeys);
    if (c.expect.stopsTone) await listenTo(page, 1);
    const before = looksOf(await readWindow(page));
    const keyboard = await page.createCDPSession();
    for (const event of keyEvents(c)) await keyboard.send("Input.dispatchKeyEvent", event);
    // The Watch view comes with its own script, fetched when first asked for.
    if (c.expect.watches) await page.waitForSelector("dialog.watch-view[open]");
    else assert.equal(await page.$("dialog.watch-view"), null, `${what}: no Watch view`);
    const w = await readWindow(page);
    const { played, stops, wentOn } = await page.evaluate(() => ({ played: window.played, stops: window.stops, wentOn: window.wentOn }));
    assert.equal(wentOn.length === 1 && wentOn[0], c.goesOn, `${what}: the key going on past the window`);
    if (c.expect.stopsTone) assert.equal(stops, 1, `${what}: the tone stops`);
    const heard = c.expect.stopsTone ? played.slice(1) : played;
    if (c.expect.picks) {
      assert.deepEqual([...shownIndices(w, "lblNo"), ...shownIndices(w, "lblRight")], [c.expect.picks], `${what}: the marks`);
    }
    if (c.expect.tone) {
      assert.equal(heard.length, 1, `${what}: one tone`);
      await listenTo(page, c.expect.tone);
      const listened = await page.evaluate(() => window.played.at(-1));
      assert.deepEqual(heard[0], listened, `${what}: graph ${c.expect.tone}'s tone`);
    } else if (c.expect.pen) {
      assert.equal(heard.length, 1, `${what}: the pen's tone`);
      assert.ok(penHeard(heard[0], c.expect.pen), `${what}: the pen's pitch`);
    } else if (c.expect.watches) {
      // Where sound is on, the watched graph's tone plays along its sweep, and nothing else.
      assert.ok(heard.length <= 1, `${what}: at most the sweep's tone`);
    } else {
      assert.equal(heard.length, 0, `${what}: no tone`);
    }
    if (c.expect.reads) assert.equal(w.controls["lblErrorMess-0"].text, c.expect.reads, what);
    if (c.expect.presses) {
      const twin = await pageAt(c);
      await clickControl(twin, c.expect.presses);
      assert.equal(looksOf(w), looksOf(await readWindow(twin)), `${what}: as after a click on ${c.expect.presses}`);
      await twin.browserContext().close();
    }
    if (!c.expect.picks && !c.expect.presses && !c.expect.pen && !c.expect.reads) assert.equal(looksOf(w), before, `${what}: changed`);
    assert.deepEqual(page.errors, [], what);
    await page.browserContext().close();
  }
});
