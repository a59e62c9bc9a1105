// A teacher's set of problems in the address (?problems=1,4,7-10, numbered as in the answer key):
// the practice draws only those, with its pools, review passes and closing message; a list the
// page cannot read is reported in the top bar, and all twenty are used. The set stays through a
// reload, a resize and a language change.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { kScreens, openPage, startSite, waitUntilReady } from "./support/browser.js";
import { translator } from "./support/catalogue.js";
import { readWindow, settled } from "./support/exercise-page.js";
import { kLesson } from "./support/expected-texts.js";
import { readTranslatedProblem } from "./support/problem-reading.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kPoolA = [2, 12, 13, 19, 20];

// Answers the problem on screen, first with the wrong slots of `misses`; returns its number.
async function solve(page, tr, misses = [], layout = "large") {
  const { problem, slots } = readTranslatedProblem(await readWindow(page), tr, layout);
  for (const slot of [...misses, 1]) await page.keyboard.press(String(slots[slot]));
  await settled(page);
  return problem.number;
}

const closed = async (page) => {
  const { controls } = await readWindow(page);
  return !controls["btnNextProblem-0"].visible && !controls["btnReviewMissed-0"].visible;
};

test("the practice draws only the problems the address lists, and reviews their misses", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?problems=20,7-8,5&seed=3#practice" });
  const tr = translator("en");
  const shown = [];
  while (shown.length < 10) {
    shown.push(await solve(page, tr, shown.length === 0 ? [2] : []));
    if (await closed(page)) break;
    await page.keyboard.press("Enter");
  }
  assert.deepEqual(shown.slice(0, 4).sort((a, b) => a - b), [5, 7, 8, 20]);
  assert.equal(shown[0], 20, "the first pool's problem comes first");
  assert.deepEqual(shown.slice(4), [shown[0]], "the missed problem comes back");
  assert.equal((await readWindow(page)).controls["lblErrorMess-0"].text, kLesson.closing.large);
  assert.equal(await page.$(".top-bar .notice"), null);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

test("a list the page cannot read is reported in the top bar, and all twenty problems are used", async () => {
  const cases = [
    ["10-7", "the range 10-7 runs backwards"],
    ["0", "'0' is not a problem number from 1 to 20"],
    ["3,21", "'21' is not a problem number from 1 to 20"],
    ["1,,4", "an empty item; write numbers and ranges such as 1,4,7-10"],
  ];
  for (const [given, reason] of cases) {
    const page = await openPage(site, { screen: kScreens.large, address: `?problems=${encodeURIComponent(given)}&seed=4#practice` });
    const notice = await page.$eval(".top-bar .notice", (e) => e.textContent);
    assert.equal(notice, `The problems in the address, "${given}", are no list of problems (${reason}): all twenty are used.`);
    if (given === "0") {
      // The whole first pool, then the second's: all twenty are in play.
      const shown = [];
      for (let i = 0; i < 6; i++) {
        shown.push(await solve(page, translator("en")));
        await page.keyboard.press("Enter");
      }
      assert.deepEqual(shown.slice(0, 5).sort((a, b) => a - b), kPoolA);
      assert.ok(!kPoolA.includes(shown[5]));
    }
    await page.browserContext().close();
  }
});

test("the set stays through a reload, a resize and a language change", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "?problems=3-4&seed=5#practice" });
  const shown = [await solve(page, translator("en"), [3])];
  await page.keyboard.press("Enter");
  await page.reload({ waitUntil: "load" });
  await waitUntilReady(page);
  shown.push(await solve(page, translator("en")));
  await page.setViewport(kScreens.small);
  await settled(page);
  // The page reloads in the chosen language; the address changes first, in the same document.
  await page.select("#language", "es");
  await page.waitForFunction(() => document.documentElement.lang === "es" && document.documentElement.dataset.ready);
  assert.match(page.url(), /problems=3-4/);
  await page.keyboard.press("Enter");
  // The review pass, in Spanish, of the one problem missed.
  shown.push(await solve(page, translator("es")));
  assert.deepEqual(shown.slice(0, 2).sort(), [3, 4]);
  assert.equal(shown[2], shown[0]);
  assert.ok(await closed(page));
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
