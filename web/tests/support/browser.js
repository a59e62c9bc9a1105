// Debian's Chromium, headless, driven through puppeteer-core; the site served from
// build-web/site on a port of the loopback address.
import { fileURLToPath } from "node:url";
import path from "node:path";
import puppeteer from "puppeteer-core";
import { startServer } from "./static-server.js";

export const kSiteDir = path.resolve(fileURLToPath(import.meta.url), "../../../../build-web/site");
export const kRepoDir = path.resolve(fileURLToPath(import.meta.url), "../../../..");

// The large layout needs a window of at least 1024 x 768 CSS pixels; these are on either side.
export const kScreens = {
  large: { width: 1280, height: 900 },
  small: { width: 900, height: 700 },
};

// A touch laptop or Chromebook used by its trackpad: its main pointer fine, a finger still at hand.
export const kTrackpadAndFinger = ["--blink-settings=primaryPointerType=4,availablePointerTypes=6,primaryHoverType=2,availableHoverTypes=3"];

// `insecure`: certificates made for one run are taken as they are (the benchmarks' HTTP/2 server);
// `args`: more of Chromium's switches.
export async function launchBrowser({ insecure = false, args: more = [] } = {}) {
  const args = ["--disable-gpu", "--disable-features=Translate", ...more];
  if (insecure) args.push("--ignore-certificate-errors");
  // Chromium's sandbox needs user namespaces that root in a container does not get.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true, args });
}

// A browser and a server for one test file; `using` them closes both.
export async function startSite(options, browserOptions) {
  const server = await startServer(kSiteDir, options);
  const browser = await launchBrowser(browserOptions);
  return {
    server,
    browser,
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// A fresh page of the given size, its console errors collected: in a context of its own, or in
// the browser's own profile, where a page can be installed.
export async function openPage(site, { screen = kScreens.large, deviceScaleFactor = 1, address = "", ownProfile = false } = {}) {
  const context = ownProfile ? site.browser.defaultBrowserContext() : await site.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("console", (message) => message.type() === "error" && page.errors.push(message.text()));
  await page.setViewport({ ...screen, deviceScaleFactor });
  await page.goto(site.server.url + address, { waitUntil: "load" });
  await waitUntilReady(page);
  return page;
}

// The page builds its windows once the engine has loaded, or says why it could not.
export const waitUntilReady = (page) => page.waitForSelector("html[data-ready]");
