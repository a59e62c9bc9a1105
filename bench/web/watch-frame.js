// Each frame of the Watch view's sweep, as the page records it: a "curvata-watch-frame" measure
// from the frame's callback to the end of its work (the engine given the time, both pictures
// drawn and copied onto their canvases, the live line). A wrong pick's graph of the practice,
// watched on a Chromebook-sized and a phone-sized view at pixel ratios 1, 2 and 3, and with the
// CPU slowed four times; each sweep played REPEATS times (default 3) by Replay. The table gives
// the frames drawn in a sweep, and the median and the worst frame of all of them.
import { kSiteDir, launchBrowser, waitUntilReady } from "../../web/tests/support/browser.js";
import { readWindow } from "../../web/tests/support/exercise-page.js";
import { startServer } from "../../web/tests/support/static-server.js";

// One frame at 60 Hz: every frame's own work inside it.
const kFrameMs = 16.7;
const kViews = [
  { name: "Chromebook", screen: { width: 1366, height: 768 } },
  { name: "phone", screen: { width: 360, height: 640, isMobile: true, hasTouch: true } },
];
const kRuns = kViews.flatMap((view) => [
  ...[1, 2, 3].map((ratio) => ({ ...view, name: `${view.name}, ratio ${ratio}`, ratio })),
  { ...view, name: `${view.name}, ratio ${view.screen.isMobile ? 3 : 1}, CPU / 4`, ratio: view.screen.isMobile ? 3 : 1, slowed: 4 },
]);
const kRepeats = Number(process.env.REPEATS ?? 3);
const kSweepMs = 4600;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const server = await startServer(kSiteDir);
const browser = await launchBrowser();

async function sweeps(run) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ ...run.screen, deviceScaleFactor: run.ratio });
  if (run.slowed) await (await page.createCDPSession()).send("Emulation.setCPUThrottlingRate", { rate: run.slowed });
  await page.goto(`${server.url}?seed=4&problems=12#practice`, { waitUntil: "load" });
  await waitUntilReady(page);
  for (const n of [1, 2, 3]) {
    await page.keyboard.press(String(n));
    if ((await readWindow(page)).controls[`lblNo-${n}`].visible) break;
  }
  await page.click("#exercise-btnWatch-0");
  await page.waitForSelector("dialog.watch-view[open]");
  const frames = [];
  const counts = [];
  for (let i = 0; i < kRepeats; i++) {
    if (i > 0) await page.click("dialog.watch-view .watch-replay");
    await pause(kSweepMs);
    const sweep = await page.evaluate(() => {
      const measures = performance.getEntriesByName("curvata-watch-frame").map((entry) => entry.duration);
      performance.clearMeasures("curvata-watch-frame");
      return measures;
    });
    counts.push(sweep.length);
    frames.push(...sweep);
  }
  await page.browserContext().close();
  return { frames, counts };
}

console.log(`Watch view, each frame of the sweep (ms): the engine given the time and both pictures drawn and copied, ${kRepeats} sweeps per run`);
console.log(`  ${"run".padEnd(30)} ${"frames a sweep".padStart(15)} ${"median".padStart(8)} ${"worst".padStart(8)}`);
let worst = 0;
for (const run of kRuns) {
  const { frames, counts } = await sweeps(run);
  worst = Math.max(worst, ...frames);
  console.log(`  ${run.name.padEnd(30)} ${counts.join(", ").padStart(15)} ${median(frames).toFixed(2).padStart(8)} ${Math.max(...frames).toFixed(2).padStart(8)}`);
}
await browser.close();
await server.close();
console.log(`  every frame within one 60 Hz frame, ≤ ${kFrameMs} ms: worst ${worst.toFixed(2)} ms ${worst <= kFrameMs ? "met" : "missed"}`);
