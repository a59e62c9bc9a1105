// Time from navigation start to the first canvas frame, over loads with the cache off and no
// service worker (a fresh browser context each load): the page opening the practice at once
// (#practice) against two floors, a page that draws three polylines with plain JavaScript, and
// the same once it has fetched, compiled and instantiated the page's engine through its loader.
// All are served over HTTP/2 with TLS, as static hosts serve them (a certificate made for the
// run), and over HTTP/1.1 beside it; the target, against the floor with the engine, holds for
// HTTP/2: a page that starts at the engine's pace, its own work no more than half again what
// fetching and compiling the engine takes.
import { execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import { copyFileSync, mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { kScreens, launchBrowser, kSiteDir } from "../../web/tests/support/browser.js";

const here = path.dirname(fileURLToPath(import.meta.url));

// A key and a self-signed certificate for 127.0.0.1, from Debian's openssl, for this run only.
function makeCertificate(dir) {
  const key = path.join(dir, "key.pem");
  const cert = path.join(dir, "cert.pem");
  execFileSync("openssl", ["req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
    "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key, "-out", cert],
  { stdio: "ignore" });
  return [key, cert];
}

// A server in a process of its own, as a host answers, whatever the browser's driver does meanwhile.
async function startServer(root, tls = []) {
  const child = spawn(process.execPath, [path.join(here, "../../web/tests/support/serve.js"), root, ...tls]);
  const [line] = await once(child.stdout, "data");
  return { url: String(line).trim(), close: () => child.kill() };
}

const kLoads = Number(process.env.LOADS ?? 20);
const kTargetRatio = 1.5;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const certificateDir = mkdtempSync(path.join(tmpdir(), "curvata-bench-"));
const tls = makeCertificate(certificateDir);
// The floors' folder: the floor page, and the site's engine where the page finds its own.
const floorDir = path.join(certificateDir, "floor");
mkdirSync(path.join(floorDir, "engine"), { recursive: true });
copyFileSync(path.join(here, "floor.html"), path.join(floorDir, "floor.html"));
copyFileSync(path.join(kSiteDir, "engine/curvata.wasm"), path.join(floorDir, "engine/curvata.wasm"));
// The engine's loader, which the page's script bundles, as the build made it.
copyFileSync(path.join(kSiteDir, "../engine/module/curvata.js"), path.join(floorDir, "engine/curvata.js"));
const servers = {
  "HTTP/2": { site: await startServer(kSiteDir, tls), floor: await startServer(floorDir, tls), protocol: "h2" },
  "HTTP/1.1": { site: await startServer(kSiteDir), floor: await startServer(floorDir), protocol: "http/1.1" },
};
const browser = await launchBrowser({ insecure: true });

// The first frame's time, and the protocol the page came over.
async function firstFrame(address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(kScreens.large);
  await page.setCacheEnabled(false);
  await page.goto(address);
  await page.waitForFunction(() => performance.getEntriesByName("curvata-first-frame").length > 0, { timeout: 20000 });
  const [ms, protocol] = await page.evaluate(() => [
    performance.getEntriesByName("curvata-first-frame")[0].startTime,
    performance.getEntriesByType("navigation")[0].nextHopProtocol,
  ]);
  await context.close();
  return { ms, protocol };
}

const kPages = { floor: (s) => `${s.floor.url}floor.html`, "floor+engine": (s) => `${s.floor.url}floor.html?engine`, page: (s) => `${s.site.url}#practice` };
const times = Object.fromEntries(Object.keys(servers).map((name) => [name, Object.fromEntries(Object.keys(kPages).map((p) => [p, []]))]));
// Alternating, so that the machine's load hits all alike; one warm-up each, dropped.
for (let i = -1; i < kLoads; ++i) {
  for (const [name, server] of Object.entries(servers)) {
    for (const [page, address] of Object.entries(kPages)) {
      const load = await firstFrame(address(server));
      if (load.protocol !== server.protocol) throw new Error(`${name} loads came over ${load.protocol}`);
      if (i >= 0) times[name][page].push(load.ms);
    }
  }
}
await browser.close();
for (const { site, floor } of Object.values(servers)) {
  site.close();
  floor.close();
}
rmSync(certificateDir, { recursive: true });

console.log(`First canvas frame after navigation start, ${kLoads} loads each, cache off (ms)`);
for (const [name, pages] of Object.entries(times)) {
  console.log(`  ${name}`);
  for (const [page, values] of Object.entries(pages)) {
    console.log(`    ${page.padEnd(12)} median ${median(values).toFixed(1)}  best ${Math.min(...values).toFixed(1)}  worst ${Math.max(...values).toFixed(1)}`);
  }
  console.log(`    ratio page / floor (medians) ${(median(pages.page) / median(pages.floor)).toFixed(2)}`);
  console.log(`    ratio page / floor+engine (medians) ${(median(pages.page) / median(pages["floor+engine"])).toFixed(2)}`);
}
const ratio = median(times["HTTP/2"].page) / median(times["HTTP/2"]["floor+engine"]);
console.log(`  first canvas frame ≤ ${kTargetRatio} × floor with the engine (HTTP/2 medians): ${ratio.toFixed(2)} × ` +
  `${ratio <= kTargetRatio ? "met" : "missed"}`);
