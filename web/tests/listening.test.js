// Hearing a graph: Alt with the key of digit 1, 2 or 3 plays that graph as a tone through the Web
// Audio API, whose pitch follows the curve (two octaves, 220 Hz at the bottom of the graph, 880 Hz
// at its top), and answers nothing; Escape stops it. The tones are caught where the page starts
// them, so no sound device is needed.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { nodesOf, readAccessibilityTree } from "./support/accessibility.js";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { catchTones } from "./support/caught-tones.js";
import { looksOf, openProgram, readWindow } from "./support/exercise-page.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const pitchOf = (height) => 220 * 4 ** (height / 100);

// The pitch heard in a tenth of a second from `at` (a fraction of the tone), by its zero crossings.
function heardPitch({ rate, samples }, at) {
  const first = Math.round(at * samples.length);
  const last = first + Math.round(rate / 10);
  let crossings = 0;
  for (let j = first + 1; j < last; ++j) if (samples[j - 1] < 0 !== samples[j] < 0) crossings += 1;
  return crossings / 2 / 0.1;
}

const near = (heard, expected, what) => assert.ok(Math.abs(heard - expected) <= expected * 0.08 + 10, `${what}: heard ${heard} Hz, expected ${expected}`);

test("Alt with a digit plays that graph, whose pitch follows its curve, and answers nothing; Escape stops it", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  await page.evaluateOnNewDocument(catchTones);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("html[data-ready]");
  await openProgram(page, "introduction");
  // The first graph, the rising line from the bottom to the top at 80 % of the width, for any key.
  await page.keyboard.down("Alt");
  await page.keyboard.press("Digit3");
  await page.keyboard.up("Alt");
  let played = await page.evaluate(() => window.played);
  assert.equal(played.length, 1);
  assert.equal(played[0].samples.length, 2 * played[0].rate, "two seconds");
  near(heardPitch(played[0], 0.02), pitchOf(2.5), "the rising line at its start");
  near(heardPitch(played[0], 0.6), pitchOf(77.5), "the rising line at 62 %");
  assert.equal(heardPitch(played[0], 0.9), 0, "nothing after the line's end at 80 %");

  await page.click("#exercise-btnTallerShorter-0");
  await page.keyboard.press("Enter");
  const before = looksOf(await readWindow(page));
  // Graph 1 falls in a straight line from 90 % of the height to 10 %; graph 3 stays at 60 %.
  for (const key of ["Digit1", "Digit3"]) {
    await page.keyboard.down("Alt");
    await page.keyboard.press(key);
    await page.keyboard.up("Alt");
  }
  played = await page.evaluate(() => window.played);
  assert.equal(played.length, 3);
  for (const at of [0.05, 0.3, 0.55, 0.8]) {
    near(heardPitch(played[1], at), pitchOf(90 - 80 * (at + 0.025)), `graph 1 at ${at * 100} %`);
    near(heardPitch(played[2], at), pitchOf(60), `graph 3 at ${at * 100} %`);
  }
  assert.equal(looksOf(await readWindow(page)), before, "a listening key answered or changed the window");
  assert.equal(await page.evaluate(() => window.stops), 2, "each new tone stops the one before");
  await page.keyboard.press("Escape");
  assert.equal(await page.evaluate(() => window.stops), 3, "Escape stops the tone");
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// A phone has no Alt key: beside the keys, the welcome names the control that a screen reader
// finds after each number, as the page names it, in every language, and shows whole on a phone.
test("the welcome window says both ways to hear a graph, in each language, whole on a phone", async () => {
  const phone = { width: 360, height: 640, isMobile: true, hasTouch: true };
  // The words a teacher of the language asked for, beside the keys and the control's name.
  const kLanguages = { en: ["Escape"], es: ["presiona Alt+1", "Esc para detenerlo"], de: ["Esc"] };
  for (const [language, words] of Object.entries(kLanguages)) {
    const page = await openPage(site, { screen: phone, deviceScaleFactor: 2, address: `?lang=${language}&seed=7` });
    const note = await page.$eval("#hearing-graphs", (p) => {
      const box = p.getBoundingClientRect();
      const window = p.closest(".window").getBoundingClientRect();
      return { text: p.textContent, whole: box.left >= window.left && box.right <= window.right && box.bottom <= window.bottom && window.left >= 0 && window.right <= innerWidth && p.scrollWidth <= p.clientWidth + 1 };
    });
    await openProgram(page, "practice");
    const buttons = nodesOf(await readAccessibilityTree(page), "button").map((node) => node.name);
    const listen = buttons[buttons.indexOf("1") + 1];
    for (const said of ["Alt+1", "Alt+3", listen, ...words]) assert.ok(note.text.includes(said), `${language}: "${said}" is not in "${note.text}"`);
    assert.ok(note.whole, `${language}: the note leaves its window`);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  }
});

// A blind student on a tablet has no Alt key: after each number under the graph, a screen
// reader's swipe finds a control that plays the same tone, unseen and out of Tab's way, in every
// arrangement.
test("after each number, a screen reader finds a control that plays its graph, on every arrangement", async () => {
  const arrangements = [[kScreens.large, 1], [kScreens.small, 1], [{ width: 390, height: 844, isMobile: true, hasTouch: true }, 3]];
  for (const [screen, ratio] of arrangements) {
    const page = await openPage(site, { screen, deviceScaleFactor: ratio, address: "?seed=7" });
    await page.evaluateOnNewDocument(catchTones);
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("html[data-ready]");
    await openProgram(page, "practice");
    const before = looksOf(await readWindow(page));
    const buttons = nodesOf(await readAccessibilityTree(page), "button").map((node) => node.name);
    for (const n of [1, 2, 3]) {
      const at = buttons.indexOf(`Listen to graph ${n}`);
      assert.equal(buttons[at - 1], String(n), `${screen.width} px: graph ${n}'s control follows its number in ${buttons}`);
      const listen = await page.evaluateHandle((name) => [...document.querySelectorAll("#exercise button")].find((b) => b.textContent === name), `Listen to graph ${n}`);
      const { width, height, tabIndex } = await listen.evaluate((b) => ({ ...b.getBoundingClientRect().toJSON(), tabIndex: b.tabIndex }));
      assert.ok(width <= 1 && height <= 1 && tabIndex === -1, `${screen.width} px: unseen and out of Tab's way, not ${width} x ${height}, ${tabIndex}`);
      await listen.evaluate((b) => b.click());
      await page.keyboard.down("Alt");
      await page.keyboard.press(`Digit${n}`);
      await page.keyboard.up("Alt");
      const played = await page.evaluate(() => window.played.splice(0));
      assert.equal(played.length, 2);
      assert.deepEqual(played[0].samples, played[1].samples, `graph ${n}: the same tone as Alt+${n}`);
    }
    assert.equal(looksOf(await readWindow(page)), before, "listening answers nothing");
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  }
});
