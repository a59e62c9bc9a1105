// After one visit the service worker holds the whole site: with the server gone, the page loads
// again and the practice runs, drawn by the engine from the cache. Chromium finds it installable.
import assert from "node:assert/strict";
import { readdirSync } from "node:fs";
import { after, before, test } from "node:test";
import { kScreens, kSiteDir, openPage, startSite, waitUntilReady } from "./support/browser.js";
import { openProgram, readCanvas, readWindow } from "./support/exercise-page.js";
import { kLesson } from "./support/expected-texts.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const siteFileCount = (dir) =>
  readdirSync(dir, { withFileTypes: true, recursive: true }).filter((entry) => entry.isFile()).length;

test("a reload with the network off after the first visit", async () => {
  const page = await openPage(site, { screen: kScreens.large, ownProfile: true });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // Chromium's own verdict on the manifest, the icons and the service worker.
  const session = await page.createCDPSession();
  const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors, [], "the page can be installed as an app");
  // Every file but the service worker itself, which the browser keeps.
  const cached = await page.evaluate(async () => (await caches.open((await caches.keys())[0])).keys().then((k) => k.length));
  assert.equal(cached, siteFileCount(kSiteDir) - 1);

  await site.server.close();
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await waitUntilReady(page);
  assert.equal(await page.$eval("#lblChooseMenu", (e) => e.textContent), "Select from the Programs menu at the top of the screen.");
  await openProgram(page, "practice");
  const w = await readWindow(page);
  assert.equal(w.caption, kLesson.practiceCaption);
  assert.ok(w.controls["lblStory-0"].visible);
  const canvas = await readCanvas(page);
  assert.ok(canvas.count([0, 0, 0]) > 1000, "the axes are drawn");
  assert.deepEqual(page.errors.filter((e) => !e.includes("ERR_INTERNET_DISCONNECTED")), []);
});
