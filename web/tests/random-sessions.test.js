// Random students at the page, as the desktop's randomized sessions play the window: keys of
// every kind, clicks anywhere in the window, Enter, Tab, the window closed and opened again from
// the menu. After every event the page keeps the window's promises as far as the page shows them.
// CURVATA_WEB_SESSIONS=n plays n sessions per layout; CURVATA_WEB_SEED=s starts at seed s.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { looksOf, openProgram, readWindow, settled } from "./support/exercise-page.js";
import { SessionChecker } from "./support/session-checker.js";

const kSessions = Number(process.env.CURVATA_WEB_SESSIONS ?? 6);
const kFirstSeed = Number(process.env.CURVATA_WEB_SEED ?? 1);
const kEventsPerSession = 160;

// A small seeded generator (mulberry32), so that a seed replays a session.
function choices(seed) {
  let a = seed >>> 0;
  return (n) => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return Math.floor((((t ^ (t >>> 14)) >>> 0) / 4294967296) * n);
  };
}

const kStrayKeys = ["0", "4", "9", "a", "q", "Escape", "Backspace"];

// Events with weights out of 100, biased so that sessions get through the programs.
const kEvents = [
  { weight: 27, name: "digit", play: (page, pick) => page.keyboard.press(String(1 + pick(3))) },
  { weight: 3, name: "listen", play: listen },
  { weight: 8, name: "stray key", play: (page, pick) => page.keyboard.press(kStrayKeys[pick(kStrayKeys.length)]) },
  { weight: 25, name: "Enter", play: (page) => page.keyboard.press("Enter") },
  { weight: 5, name: "Tab", play: (page) => page.keyboard.press("Tab") },
  { weight: 20, name: "click a control", play: clickVisibleControl },
  { weight: 8, name: "click a place", play: clickPlace },
  { weight: 2, name: "close and open", play: reopen },
  { weight: 2, name: "menu", play: (page, pick) => openProgram(page, pick(2) ? "practice" : "introduction") },
];
const kMenuEvent = kEvents.at(-1);

// A listening key, Alt with digit 1, 2 or 3: it plays a graph and changes nothing.
async function listen(page, pick) {
  await page.keyboard.down("Alt");
  await page.keyboard.press(`Digit${1 + pick(3)}`);
  await page.keyboard.up("Alt");
}

async function clickVisibleControl(page, pick) {
  const ids = await page.$$eval("#exercise [data-name]", (all) =>
    all.filter((e) => !e.hidden && !e.classList.contains("silent") && e.getBoundingClientRect().height > 0).map((e) => e.id));
  if (ids.length > 0) await page.click(`#${ids[pick(ids.length)]}`);
}

// A click on a Watch button, or Enter on it, opens the Watch view over the window (its script is
// fetched at the session's start, so that the view is up by the next frame): the student closes
// it again, by Close or by Escape, and the window is left as the move left it.
const offersToWatch = (w) => ["btnWatch-0", "btnWatchStory-0"].some((name) => w.controls[name]?.visible);
async function closeWatchView(page, pick) {
  await settled(page);
  if (!(await page.$("dialog.watch-view"))) return;
  await page.waitForSelector("dialog.watch-view[open]");
  if (pick(2)) await page.click("dialog.watch-view .watch-close");
  else await page.keyboard.press("Escape");
  await page.waitForFunction(() => !document.querySelector("dialog.watch-view"));
}

async function clickPlace(page, pick) {
  const box = await (await page.$("#exercise .client")).boundingBox();
  await page.mouse.click(box.x + pick(Math.floor(box.width)), box.y + pick(Math.floor(box.height)));
}

async function reopen(page, pick) {
  await page.click("#exercise .close-box");
  await openProgram(page, pick(2) ? "practice" : "introduction");
}

function chooseEvent(pick) {
  let r = pick(100);
  for (const event of kEvents) {
    if (r < event.weight) return event;
    r -= event.weight;
  }
  return kEvents[0];
}

for (const layout of ["large", "small"]) {
  describe(`random sessions, ${layout} layout`, () => {
    let site;
    before(async () => (site = await startSite()));
    after(() => site.close());

    test(`${kSessions} sessions of ${kEventsPerSession} events keep every promise`, async () => {
      let rightAnswers = 0;
      for (let seed = kFirstSeed; seed < kFirstSeed + kSessions; ++seed) {
        const pick = choices(seed);
        const page = await openPage(site, { screen: kScreens[layout], address: `?seed=${seed}` });
        await page.evaluate(() => import("/watch-view.js"));
        await openProgram(page, pick(2) ? "practice" : "introduction");
        const checker = new SessionChecker(layout);
        checker.check(await readWindow(page), null);
        for (let step = 1; step <= kEventsPerSession; ++step) {
          const before = await readWindow(page);
          const event = before.caption === undefined ? kMenuEvent : chooseEvent(pick);
          await event.play(page, pick);
          if (offersToWatch(before)) await closeWatchView(page, pick);
          const now = await readWindow(page);
          if (event.play === listen) assert.equal(looksOf(now), looksOf(before), `seed ${seed}, event ${step}: listening changed the window`);
          const errors = checker.check(now, before, event.name);
          assert.deepEqual(errors, [], `seed ${seed}, ${layout} layout, event ${step} (${event.name}); ` +
            `replay: CURVATA_WEB_SEED=${seed} CURVATA_WEB_SESSIONS=1 web/tests/run random-sessions`);
        }
        assert.deepEqual(page.errors, []);
        await page.browserContext().close();
        rightAnswers += checker.reached.rightAnswers;
      }
      // The sessions must get far enough to answer problems.
      if (kSessions >= 3) assert.ok(rightAnswers > 0, "no session answered a practice problem");
    });
  });
}
