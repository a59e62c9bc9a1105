// Bytes a first visit transfers: the page, its fonts and the engine, and what the service
// worker then caches, counted as a static server with gzip sends them (bodies, no headers).
import { kScreens, launchBrowser, kSiteDir } from "../../web/tests/support/browser.js";
import { startServer } from "../../web/tests/support/static-server.js";

const kTargetBytes = 300 * 1024;

const server = await startServer(kSiteDir);
const browser = await launchBrowser();
const page = await (await browser.createBrowserContext()).newPage();
await page.setViewport(kScreens.large);
await page.goto(server.url, { waitUntil: "load" });
await page.evaluate(() => navigator.serviceWorker.ready);
await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
await browser.close();
await server.close();

const byFile = new Map();
for (const { path, bytes } of server.sent.requests) byFile.set(path, (byFile.get(path) ?? 0) + bytes);
console.log("First visit, bytes sent by a static server with gzip");
for (const [path, bytes] of [...byFile].sort((a, b) => b[1] - a[1])) console.log(`  ${String(bytes).padStart(8)}  ${path}`);
const total = server.sent.bytes;
console.log(`  ${String(total).padStart(8)}  total, ${(total / 1024).toFixed(1)} KB in ${server.sent.requests.length} responses ` +
  `(target at most ${kTargetBytes / 1024} KB: ${total <= kTargetBytes ? "met" : "missed"})`);
