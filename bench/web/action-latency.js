// Each action of the exercise window from its input event to the updated canvas and DOM, as the
// page records it (a "curvata-action" measure from the event's time stamp to the end of its
// handler): a practice played by real keys and clicks, each problem missed once by a click and
// answered by a key, Enter for the next problem, in both layouts and at pixel ratios 1 and 2.
import { kScreens, launchBrowser, kSiteDir } from "../../web/tests/support/browser.js";
import { openProgram, readWindow } from "../../web/tests/support/exercise-page.js";
import { readProblem } from "../../web/tests/support/problem-reading.js";
import { startServer } from "../../web/tests/support/static-server.js";

const kTargets = { median: 1, worst: 4 };
const kRuns = [
  { layout: "large", ratio: 1 },
  { layout: "small", ratio: 1 },
  { layout: "large", ratio: 2 },
];
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startServer(kSiteDir);
const browser = await launchBrowser();

const lastAction = (page) =>
  page.evaluate(() => performance.getEntriesByName("curvata-action").at(-1).duration);

async function playPractice(run) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ ...kScreens[run.layout], deviceScaleFactor: run.ratio });
  await page.goto(`${server.url}?seed=7`, { waitUntil: "load" });
  await openProgram(page, "practice");
  const samples = { "wrong pick (click)": [], "right pick (key)": [], "next problem (Enter)": [], "review (Enter)": [] };
  for (let turn = 0; ; ++turn) {
    const w = await readWindow(page);
    if (w.controls["lblErrorMess-0"].text.startsWith("Congratulations")) break;
    if (w.controls["btnReviewMissed-0"].visible || w.controls["btnNextProblem-0"].visible) {
      await page.keyboard.press("Enter");
      samples[w.controls["btnReviewMissed-0"].visible ? "review (Enter)" : "next problem (Enter)"].push(await lastAction(page));
      continue;
    }
    const { slots } = readProblem(w, run.layout);
    if (turn < 40) {
      await page.click(`#exercise-lblAnsClick-${slots[2]}`);
      samples["wrong pick (click)"].push(await lastAction(page));
    }
    await page.keyboard.press(String(slots[1]));
    samples["right pick (key)"].push(await lastAction(page));
  }
  await page.browserContext().close();
  return samples;
}

console.log("Action latency, input event to updated canvas and DOM (ms)");
console.log(`  ${"run".padEnd(18)} ${"action".padEnd(22)} ${"n".padStart(4)} ${"median".padStart(8)} ${"worst".padStart(8)}`);
const all = [];
for (const run of kRuns) {
  for (const [action, values] of Object.entries(await playPractice(run))) {
    all.push(...values);
    console.log(`  ${`${run.layout}, ratio ${run.ratio}`.padEnd(18)} ${action.padEnd(22)} ${String(values.length).padStart(4)} ` +
      `${median(values).toFixed(3).padStart(8)} ${Math.max(...values).toFixed(3).padStart(8)}`);
  }
}
await browser.close();
await server.close();
const ok = median(all) <= kTargets.median && Math.max(...all) <= kTargets.worst;
console.log(`  all actions: median ${median(all).toFixed(3)}, worst ${Math.max(...all).toFixed(3)} ` +
  `(targets ${kTargets.median} and ${kTargets.worst}: ${ok ? "met" : "missed"})`);
