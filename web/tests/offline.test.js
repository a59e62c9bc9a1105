// After one visit the service worker holds the whole site: with the server gone, the page loads
// again and the practice runs, drawn by the engine from the cache. Chromium finds it installable.
// A release reaches the next visit, which says so and reloads when the student asks.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { kScreens, kSiteDir, kTrackpadAndFinger, launchBrowser, openPage, startSite, waitUntilReady } from "./support/browser.js";
import { startServer } from "./support/static-server.js";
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
  // The Watch view's script, which the page fetches only when asked, comes from the copy too:
  // a pick, right or wrong, offers its graph.
  await page.keyboard.press("1");
  await page.click("#exercise-btnWatch-0");
  await page.waitForSelector("dialog.watch-view[open]");
  assert.deepEqual(page.errors.filter((e) => !e.includes("ERR_INTERNET_DISCONNECTED")), []);
});

test("the visit after a release installs it and offers a reload in one line, without reloading by itself", async () => {
  const root = mkdtempSync(path.join(tmpdir(), "curvata-site-"));
  cpSync(kSiteDir, root, { recursive: true });
  const server = await startServer(root);
  // On a touch laptop used by its trackpad, where a finger may still press Reload.
  const browser = await launchBrowser({ args: kTrackpadAndFinger });
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    await page.setViewport(kScreens.large);
    await page.goto(server.url, { waitUntil: "load" });
    await waitUntilReady(page);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    assert.equal(await page.$(".update"), null, "a first visit has nothing to say");
    // The release: a new version of the site's files.
    const list = path.join(root, "precache.js");
    writeFileSync(list, readFileSync(list, "utf8").replace(/siteVersion = "[0-9a-f]+"/, 'siteVersion = "0123456789abcdef"'));
    await page.reload({ waitUntil: "load" });
    await waitUntilReady(page);
    await page.waitForSelector(".update button", { timeout: 15000 });
    const reload = await page.$eval(".update button", (b) => [b.offsetWidth, b.offsetHeight]);
    assert.ok(reload[0] >= 44 && reload[1] >= 44, `Reload is ${reload[0]} x ${reload[1]}, no finger's target`);
    // On a small phone, the line is one row under the menus: the bar keeps room for the question.
    // Only the screen's size: the pointers this browser has stay.
    const cdp = await page.createCDPSession();
    await cdp.send("Emulation.setDeviceMetricsOverride", { width: 360, height: 640, deviceScaleFactor: 2, mobile: false });
    const [bar, line, button] = await page.evaluate(() =>
      [".top-bar", ".update", ".update button"].map((s) => document.querySelector(s).getBoundingClientRect().height));
    assert.ok(line <= button + 1 && button >= 44, `the line is ${line} px tall around a Reload of ${button} px`);
    assert.ok(bar <= 2 * 44 + 8, `the menu bar is ${bar} px tall with the line`);
    await cdp.send("Emulation.clearDeviceMetricsOverride");
    await page.setViewport(kScreens.large);
    await openProgram(page, "practice");
    assert.equal(await page.$eval(".update", (line) => line.getAttribute("role")), "status");
    assert.ok(await page.$("#exercise"), "the program goes on until the student reloads");
    await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.click(".update button")]);
    await waitUntilReady(page);
    assert.equal(await page.$(".update"), null);
    assert.ok(await page.$("#exercise"), "the reload keeps the student's place");
    assert.deepEqual(await page.evaluate(() => caches.keys()), ["curvata-0123456789abcdef"]);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
    await server.close();
    rmSync(root, { recursive: true, force: true });
  }
});
