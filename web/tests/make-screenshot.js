// Takes the README's pictures of the page: a practice problem after a wrong pick, from a fixed
// seed, in headless Chromium against the built site, in a desktop window (docs/screenshots/web.png)
// and on a phone held upright and turned (docs/screenshots/web-phone.png, web-phone-landscape.png).
//
//   node web/tests/make-screenshot.js [OUT-DIR]
import path from "node:path";
import { kRepoDir, openPage, startSite } from "./support/browser.js";
import { openProgram, readWindow, tapControl } from "./support/exercise-page.js";
import { readProblem } from "./support/problem-reading.js";

const dir = process.argv[2] ?? path.join(kRepoDir, "docs/screenshots");
const kShots = [
  { file: "web.png", screen: { width: 1100, height: 800 }, ratio: 1 },
  { file: "web-phone.png", screen: { width: 390, height: 844, isMobile: true, hasTouch: true }, ratio: 2 },
  { file: "web-phone-landscape.png", screen: { width: 844, height: 390, isMobile: true, hasTouch: true }, ratio: 2 },
];
const site = await startSite();
for (const shot of kShots) {
  const page = await openPage(site, { screen: shot.screen, deviceScaleFactor: shot.ratio, address: "?seed=2026" });
  await openProgram(page, "practice");
  const layout = await page.evaluate(() => document.documentElement.dataset.layout);
  const { slots } = readProblem(await readWindow(page), layout);
  if (shot.screen.hasTouch) await tapControl(page, "lblAnsClick", slots[2]);
  else await page.click(`#exercise-lblAnsClick-${slots[2]}`);
  await page.mouse.move(0, 0);
  await new Promise((resolve) => setTimeout(resolve, 600));  // the tap's highlight fades
  await page.evaluate(() => document.activeElement.blur());
  await page.screenshot({ path: path.join(dir, shot.file) });
  await page.browserContext().close();
  console.log(`Wrote ${path.join(dir, shot.file)}`);
}
await site.close();
