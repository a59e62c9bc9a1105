// A host that sends the engine, engine/curvata.wasm, as another type than application/wasm: a
// static host's application/octet-stream, a stock Moodle's document/unknown (its type table has
// no .wasm), or no type at all. The page starts on the engine its index page compiled early,
// and a package starts in a learning platform around a real SCORM runtime, which sees the
// lesson begin.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { openProgram, readWindow, shownIndices } from "./support/exercise-page.js";
import { kLesson } from "./support/expected-texts.js";
import { launch, runtimeData, startPlatform } from "./support/platform.js";
import { readProblem } from "./support/problem-reading.js";

const kEngineTypes = ["application/octet-stream", "document/unknown", null];

// The right curve's number picked by key is marked right: the engine runs the program, not only
// its frame.
async function pickRight(page, frame = page) {
  const { slots } = readProblem(await readWindow(frame), "large");
  await page.keyboard.press(String(slots[1]));
  assert.deepEqual(shownIndices(await readWindow(frame), "lblRight"), [slots[1]]);
}

for (const type of kEngineTypes) {
  describe(`the engine sent as ${type ?? "no type"}`, () => {
    const types = { ".wasm": type };
    let site;
    let platform;
    before(async () => {
      site = await startSite({ types });
      platform = await startPlatform({ practice2004: ["--scorm", "2004"] }, { types });
    });
    after(async () => {
      await site.close();
      await platform.close();
    });

    test("the page starts, its engine compiled by the index page's early compile, and a practice problem takes the right pick", async () => {
      const page = await openPage(site, { screen: kScreens.large });
      assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), "true");
      const early = await page.evaluate(() => self.curvataEngine.then((module) => module instanceof WebAssembly.Module, () => false));
      assert.ok(early, "the index page's early compile took the engine as it was sent");
      await openProgram(page, "practice");
      assert.equal((await readWindow(page)).caption, kLesson.practiceCaption);
      await pickRight(page);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });

    test("a package starts in the platform, which sees the lesson begin and hears its first pick", async () => {
      const { page, frame } = await launch(platform, { pkg: "practice2004", scorm: "2004" });
      assert.equal(await frame.evaluate(() => document.documentElement.dataset.ready), "true");
      assert.equal((await readWindow(frame)).caption, kLesson.practiceCaption);
      let cmi = await runtimeData(page);
      assert.equal(cmi.completion_status, "incomplete", "the lesson called Initialize and reported its start");
      await pickRight(page, frame);
      cmi = await runtimeData(page);
      assert.deepEqual(Object.values(cmi.interactions).map((i) => i.result), ["correct"]);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  });
}
