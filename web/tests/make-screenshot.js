// Takes the README's picture of the page (docs/screenshots/web.png): a practice problem after a
// wrong pick, from a fixed seed, in headless Chromium against the built site.
//
//   node web/tests/make-screenshot.js [OUT.png]
import path from "node:path";
import { kRepoDir, kScreens, openPage, startSite } from "./support/browser.js";
import { clickControl, openProgram, readWindow } from "./support/exercise-page.js";
import { readProblem } from "./support/problem-reading.js";

const out = process.argv[2] ?? path.join(kRepoDir, "docs/screenshots/web.png");
const site = await startSite();
const page = await openPage(site, { screen: { width: 1100, height: 800 }, address: "?seed=2026" });
await openProgram(page, "practice");
const { slots } = readProblem(await readWindow(page), "large");
await clickControl(page, "lblAnsClick", slots[2]);
await page.mouse.move(0, 0);
await page.screenshot({ path: out });
await site.close();
console.log(`Wrote ${out}`);
