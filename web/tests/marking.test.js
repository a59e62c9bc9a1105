// The marking table drawn by finger on a phone: each sketch a teacher marks right is right, and
// each mistake a story rules out gets the story's reason, as the engine and the desktop mark them.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";
import { openPage, startSite, waitUntilReady } from "./support/browser.js";
import { readWindow, settled, tapControl } from "./support/exercise-page.js";
import { drawSketch, kMarking } from "./support/sketching.js";

const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true };
const kPages = 4;  // phones marking at once, each its share of the table

let site;
before(async () => (site = await startSite()));
after(() => site.close());

test("the marking table, drawn by finger on a phone, is marked as a teacher marks it", async () => {
  const cases = [
    ...kMarking.right.map((entry) => ({ ...entry, expected: "Right!", name: entry.how })),
    ...kMarking.wrong.map((entry) => ({ ...entry, expected: entry.reason, name: entry.what })),
  ];
  const marked = [];
  await Promise.all(Array.from({ length: kPages }, async (_, share) => {
    const page = await openPage(site, { screen: kPhone, deviceScaleFactor: 3, address: "?problems=1#draw" });
    for (let i = share; i < cases.length; i += kPages) {
      const c = cases[i];
      await page.goto(`${site.server.url}?problems=${c.story}#draw`, { waitUntil: "load" });
      await waitUntilReady(page);
      await settled(page);
      const layout = await page.evaluate(() => document.documentElement.dataset.layout);
      await drawSketch(page, layout, c.sketch, { finger: true });
      await tapControl(page, "btnCheck");
      await settled(page);
      const shown = (await readWindow(page)).controls["lblErrorMess-0"].text.split("\n")[0];
      marked.push({ story: c.story, name: c.name, shown, expected: c.expected });
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  }));
  assert.equal(marked.length, cases.length);
  assert.deepEqual(marked.filter((m) => m.shown !== m.expected), [], "every sketch marked as the table says");
});
