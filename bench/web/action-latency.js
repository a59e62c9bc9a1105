// Each action of the exercise window, as the page records it: its own work (a "curvata-own-work"
// measure: the input's handler, then the frame that shows it, from the frame's first callback to
// the end of its paint), and as a low-end Chromebook gets it (the CPU slowed four times, a
// "curvata-action-painted" measure from the input's time stamp to the end of that paint). A
// practice played by real keys and clicks, each problem missed once by a click and answered by a
// key, a digit after the answer (which the window ignores), Enter for the next problem, in both
// layouts, at pixel ratios 1 and 2, and on a phone (the narrow window). Each input comes once the
// page has drawn the last one's frame, a click held as a hand holds it. Then Draw the Story: five
// stories each drawn by mouse (by finger on the phone) in 40 moves, each move timed, then checked
// by Enter, and Enter for the next story. The same seeded session is
// played REPEATS times (default 5); each action's time is the best of its repetitions (on a shared
// machine noise only adds), and the table gives the median and the worst of those; "all samples"
// gives the median and the slowest of every sample, noise included.
import { kScreens, kSiteDir, launchBrowser, waitUntilReady } from "../../web/tests/support/browser.js";
import { openProgram, readWindow, settled } from "../../web/tests/support/exercise-page.js";
import { readProblem } from "../../web/tests/support/problem-reading.js";
import { screenPoint } from "../../web/tests/support/sketching.js";
import { startServer } from "../../web/tests/support/static-server.js";

// What a student can notice: the page's own work for an input (its handler, then the frame that
// shows it) well inside one frame at the median and inside half a frame at the worst, at pixel
// ratios 1 to 3; and on a CPU slowed four times, every input painted by the frame after the one
// it came in, within two frames at 60 Hz. Chromium's own style, layout, paint and wait for the
// frame take about a millisecond of a changed label, and a frame's worth of the wait.
const kTargets = { median: 2, worst: 8, slowed: 33.3 };
const kPhone = { width: 390, height: 844, isMobile: true, hasTouch: true };
const kRuns = [
  { name: "large, ratio 1", layout: "large", screen: kScreens.large, ratio: 1 },
  { name: "small, ratio 1", layout: "small", screen: kScreens.small, ratio: 1 },
  { name: "large, ratio 2", layout: "large", screen: kScreens.large, ratio: 2 },
  { name: "phone, ratio 3", layout: "small", screen: kPhone, ratio: 3 },
  { name: "Chromebook, CPU / 4", layout: "small", screen: kScreens.small, ratio: 1, slowed: 4 },
];
const kRepeats = Number(process.env.REPEATS ?? 5);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const server = await startServer(kSiteDir);
const browser = await launchBrowser();

// Runs an input and returns its measure, once the frame that shows it is painted.
async function timed(page, input, measure) {
  const count = await page.evaluate((name) => performance.getEntriesByName(name).length, measure);
  await input();
  // Polled by a timer: a poll in the frame would count as its work.
  await page.waitForFunction((name, n) => performance.getEntriesByName(name).length > n, { polling: 20 }, measure, count);
  return page.evaluate((name) => performance.getEntriesByName(name).at(-1).duration, measure);
}
// A student's next input comes long after the page drew the last one: each input waits for the
// frame after the last, and a click holds the button as a hand does.
const kPressMs = 60;

const measureOf = (run) => (run.slowed ? "curvata-action-painted" : "curvata-own-work");

async function openSession(run, address) {
  const page = await (await browser.createBrowserContext()).newPage();
  await page.setViewport({ ...run.screen, deviceScaleFactor: run.ratio });
  if (run.slowed) await (await page.createCDPSession()).send("Emulation.setCPUThrottlingRate", { rate: run.slowed });
  await page.goto(`${server.url}${address}`, { waitUntil: "load" });
  await waitUntilReady(page);
  return page;
}

async function playPractice(run) {
  const page = await openSession(run, "?seed=7");
  const measure = measureOf(run);
  await openProgram(page, "practice");
  const samples = {
    "wrong pick (click)": [], "right pick (key)": [], "ignored digit (key)": [], "next problem (Enter)": [], "review (Enter)": [],
  };
  for (let turn = 0; ; ++turn) {
    const w = await readWindow(page);
    if (w.controls["lblErrorMess-0"].text.startsWith("Congratulations")) break;
    if (w.controls["btnReviewMissed-0"].visible || w.controls["btnNextProblem-0"].visible) {
      await settled(page);
      samples[w.controls["btnReviewMissed-0"].visible ? "review (Enter)" : "next problem (Enter)"]
        .push(await timed(page, () => page.keyboard.press("Enter"), measure));
      continue;
    }
    const { slots } = readProblem(w, run.layout);
    if (turn < 40) {
      await settled(page);
      samples["wrong pick (click)"].push(await timed(page, () => page.click(`#exercise-lblAnsClick-${slots[2]}`, { delay: kPressMs }), measure));
    }
    await settled(page);
    samples["right pick (key)"].push(await timed(page, () => page.keyboard.press(String(slots[1])), measure));
    // The fixed cost of an input: the problem is answered, the engine ignores the digit.
    await settled(page);
    samples["ignored digit (key)"].push(await timed(page, () => page.keyboard.press(String(slots[3])), measure));
  }
  await page.browserContext().close();
  return samples;
}

const kStories = 5;
const kMovesPerStory = 40;

async function drawStories(run) {
  const page = await openSession(run, "?seed=7#draw");
  const measure = measureOf(run);
  const finger = run.screen.isMobile === true;
  const samples = { "sketch move (pointer)": [], "check (Enter)": [], "next story (Enter)": [] };
  // A rising line across the graph: the moves' cost does not depend on the story.
  const along = (i) => screenPoint(page, run.layout, [(100 * i) / kMovesPerStory, 20 + (60 * i) / kMovesPerStory]);
  for (let story = 0; story < kStories; ++story) {
    const start = await along(0);
    if (finger) await page.touchscreen.touchStart(...start);
    else {
      await page.mouse.move(...start);
      await page.mouse.down();
    }
    for (let i = 1; i <= kMovesPerStory; ++i) {
      const at = await along(i);
      await settled(page);
      const move = () => (finger ? page.touchscreen.touchMove(...at) : page.mouse.move(...at));
      samples["sketch move (pointer)"].push(await timed(page, move, measure));
    }
    if (finger) await page.touchscreen.touchEnd();
    else await page.mouse.up();
    await settled(page);
    samples["check (Enter)"].push(await timed(page, () => page.keyboard.press("Enter"), measure));
    await settled(page);
    samples["next story (Enter)"].push(await timed(page, () => page.keyboard.press("Enter"), measure));
  }
  await page.browserContext().close();
  return samples;
}

// Per action kind, the samples of one session in order; across repetitions each position is the same action.
async function bestOfRepeats(run) {
  const sessions = [];
  for (let r = 0; r < kRepeats; ++r) sessions.push({ ...(await playPractice(run)), ...(await drawStories(run)) });
  const best = {};
  const all = [];
  for (const action of Object.keys(sessions[0])) {
    best[action] = sessions[0][action].map((_, i) => Math.min(...sessions.map((s) => s[action][i])));
    for (const s of sessions) all.push(...s[action]);
  }
  return { best, all };
}

const cell = (values) => `${median(values).toFixed(2).padStart(8)} ${Math.max(...values).toFixed(2).padStart(8)}`;
console.log(`Action latency (ms), best of ${kRepeats} sessions per action: the page's own work for each input, ` +
  "and with the CPU slowed, each input to its painted frame");
console.log(`  ${"run".padEnd(20)} ${"action".padEnd(22)} ${"n".padStart(4)} ${"median".padStart(8)} ${"worst".padStart(8)}`);
const bests = [];
const slowed = [];
const samples = [];
for (const run of kRuns) {
  const { best, all } = await bestOfRepeats(run);
  if (!run.slowed) samples.push(...all);
  for (const [action, values] of Object.entries(best)) {
    (run.slowed ? slowed : bests).push(...values);
    console.log(`  ${run.name.padEnd(20)} ${action.padEnd(22)} ${String(values.length).padStart(4)} ${cell(values)}`);
  }
}
await browser.close();
await server.close();
const verdict = (ok) => (ok ? "met" : "missed");
console.log(`  own work, every action at ratios 1 to 3 ≤ ${kTargets.median} ms median: ${median(bests).toFixed(2)} ms ${verdict(median(bests) <= kTargets.median)}; ` +
  `≤ ${kTargets.worst} ms worst: ${Math.max(...bests).toFixed(2)} ms ${verdict(Math.max(...bests) <= kTargets.worst)}`);
console.log(`  CPU slowed 4 times, every input painted by the next frame, ≤ ${kTargets.slowed} ms: worst ${Math.max(...slowed).toFixed(2)} ms ` +
  `${verdict(Math.max(...slowed) <= kTargets.slowed)}`);
console.log(`  own work, all samples: median ${median(samples).toFixed(2)}, slowest ${Math.max(...samples).toFixed(2)}`);
