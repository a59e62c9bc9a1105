// Time from navigation start to the first canvas frame, over loads with the cache off and no
// service worker (a fresh browser context each load): the page opening the practice at once
// (#practice) against the floor page that draws three polylines with plain JavaScript.
import { spawn } from "node:child_process";
import { once } from "node:events";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { kScreens, launchBrowser, kSiteDir } from "../../web/tests/support/browser.js";

const here = path.dirname(fileURLToPath(import.meta.url));

// A server in a process of its own, as a host answers, whatever the browser's driver does meanwhile.
async function startServer(root) {
  const child = spawn(process.execPath, [path.join(here, "../../web/tests/support/serve.js"), root]);
  const [line] = await once(child.stdout, "data");
  return { url: String(line).trim(), close: () => child.kill() };
}

const kLoads = Number(process.env.LOADS ?? 20);
const kTargetRatio = 1.3;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const site = await startServer(kSiteDir);
const floor = await startServer(here);
const browser = await launchBrowser();

async function firstFrame(address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kScreens.large);
  await page.setCacheEnabled(false);
  await page.goto(address);
  await page.waitForFunction(() => performance.getEntriesByName("curvata-first-frame").length > 0, { timeout: 20000 });
  const ms = await page.evaluate(() => performance.getEntriesByName("curvata-first-frame")[0].startTime);
  await context.close();
  return ms;
}

const times = { floor: [], page: [] };
// Alternating, so that the machine's load hits both alike; one warm-up each, dropped.
for (let i = -1; i < kLoads; ++i) {
  const f = await firstFrame(`${floor.url}floor.html`);
  const p = await firstFrame(`${site.url}#practice`);
  if (i >= 0) {
    times.floor.push(f);
    times.page.push(p);
  }
}
await browser.close();
await site.close();
await floor.close();

const ratio = median(times.page) / median(times.floor);
console.log(`First canvas frame after navigation start, ${kLoads} loads each, cache off (ms)`);
for (const [name, values] of Object.entries(times)) {
  console.log(`  ${name.padEnd(6)} median ${median(values).toFixed(1)}  best ${Math.min(...values).toFixed(1)}  worst ${Math.max(...values).toFixed(1)}`);
}
console.log(`  ratio page / floor (medians) ${ratio.toFixed(2)} (target at most ${kTargetRatio}: ${ratio <= kTargetRatio ? "met" : "missed"})`);
