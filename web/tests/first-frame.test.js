// The page's first frame, at the engine's pace: what it shows, the layout it takes, and what
// waits for later (the menus' items, described when a menu first opens).
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { after, before, describe, test } from "node:test";
import { kScreens, startSite } from "./support/browser.js";
import { kLesson, problemOfStory } from "./support/expected-texts.js";

const data = JSON.parse(readFileSync(new URL("../../tests/data/lesson.json", import.meta.url), "utf8"));
const withoutKey = (caption) => caption.replace(/&(.)/g, "$1");

describe("the first frame of the practice opened by the address", () => {
  let site;
  before(async () => (site = await startSite()));
  after(() => site.close());

  // A fresh page at #practice, traced until its first canvas frame; what the frame shows is read
  // in that frame's first callback.
  async function firstFrame() {
    const page = await (await site.browser.createBrowserContext()).newPage();
    await page.setViewport(kScreens.large);
    await page.evaluateOnNewDocument(() => {
      new PerformanceObserver((marks, observer) => {
        if (!marks.getEntriesByName("curvata-first-frame").length) return;
        observer.disconnect();
        window.firstFrameShows = {
          menus: [...document.querySelectorAll(".menu-button")].map((button) => button.textContent),
          items: document.querySelectorAll('[role="menuitem"]').length,
          language: document.getElementById("language")?.value ?? null,
          caption: document.getElementById("exercise-caption")?.textContent ?? null,
          story: document.getElementById("exercise-lblStory-0")?.textContent ?? null,
        };
      }).observe({ type: "mark" });
    });
    const trace = await (async () => {
      await page.tracing.start({ categories: ["devtools.timeline", "blink.user_timing"] });
      await page.goto(`${site.server.url}#practice`);
      await page.waitForFunction(() => window.firstFrameShows);
      return JSON.parse(Buffer.from(await page.tracing.stop()).toString("utf8"));
    })();
    const shows = await page.evaluate(() => window.firstFrameShows);
    return { page, shows, events: trace.traceEvents };
  }

  test("shows the menu bar's titles, the language menu and the whole problem; the menu's items come when it opens", async () => {
    const { page, shows } = await firstFrame();
    assert.deepEqual(shows.menus, ["Programs"]);
    assert.equal(shows.language, "en");
    assert.equal(shows.caption, kLesson.practiceCaption);
    assert.ok(problemOfStory(shows.story), `a problem's story: ${shows.story}`);
    assert.equal(shows.items, 0, "no item is described before the menu opens");
    await page.click("#mnuCurvata-button");
    const items = await page.$$eval("#mnuCurvata-menu [role=menuitem]", (all) => all.map((item) => item.textContent));
    assert.deepEqual(items, data.menus.Programs.map(withoutKey));
    // Opened again, the same items, once.
    await page.keyboard.press("Escape");
    await page.click("#mnuCurvata-button");
    assert.equal(await page.$$eval("#mnuCurvata-menu [role=menuitem]", (all) => all.length), items.length);
    await page.browserContext().close();
  });

  // The window is fitted once its first view is in it: one layout of the whole page, and none
  // after it of more than a few of its parts, where laying it out before the view came and
  // again with it took two.
  test("lays the page out once before its first frame, with the problem in the window", async () => {
    const { page, events } = await firstFrame();
    const mark = events.find((e) => e.name === "curvata-first-frame");
    const layouts = events.filter((e) => e.pid === mark.pid && e.name === "Layout" && e.ts < mark.ts).map((e) => e.args.beginData);
    const parts = layouts.at(-1).totalObjects;
    const large = layouts.filter((layout) => layout.dirtyObjects * 4 >= parts);
    assert.equal(large.length, 1, `layouts of the page's ${parts} parts: ${large.map((layout) => layout.dirtyObjects)}`);
    await page.browserContext().close();
  });
});
