// When the engine cannot load, the page says in place of the windows what the student can do, in
// the student's language, and under it why, for whoever hosts the page; it builds no menu that
// would do nothing. Each way it fails is made in the browser, the site as built.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { kScreens, kSiteDir, startSite, waitUntilReady } from "./support/browser.js";
import { translator } from "./support/catalogue.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kWasm = readFileSync(path.join(kSiteDir, "engine/curvata.wasm"));

// The browser answers every request for one of the site's files in place of the server.
const answer = (file, reply) => async (page) => {
  await page.setRequestInterception(true);
  page.on("request", (request) => (request.url().endsWith(file) ? reply(request) : request.continue()));
};

// words: what the message must say of the cause and of the remedy; noise: the console errors the
// failure itself causes.
const kFailures = [
  {
    cause: "a browser without WebAssembly",
    setUp: (page) => page.evaluateOnNewDocument(() => { delete globalThis.WebAssembly; }),
    words: ["cannot run WebAssembly", "current Chrome"],
  },
  {
    cause: "no network",
    setUp: answer("engine/curvata.wasm", (request) => request.abort()),
    words: ["could not be fetched", "network", "reload the page"],
    noise: /net::ERR_FAILED/,
  },
  {
    cause: "the server without engine/curvata.wasm",
    setUp: answer("engine/curvata.wasm", (request) => request.respond({ status: 404 })),
    words: ["engine/curvata.wasm", "HTTP 404", "whole folder build-web/site"],
    noise: /status of 404/,
  },
  {
    cause: "a server error",
    setUp: answer("engine/curvata.wasm", (request) => request.respond({ status: 503 })),
    words: ["HTTP 503", "Reload the page"],
    noise: /status of 503/,
  },
  {
    cause: "the page opened as a file, whose modules the browser blocks",
    address: `file://${path.join(kSiteDir, "index.html")}`,
    words: ["opened as a file", "web server", "build-web/site"],
    noise: /CORS policy|ERR_FAILED/,
  },
  {
    cause: "a truncated engine",
    setUp: answer("engine/curvata.wasm", (request) =>
      request.respond({ status: 200, contentType: "application/wasm", body: kWasm.subarray(0, 5000) })),
    words: ["engine/curvata.wasm", "damaged or incomplete", "build-web/site"],
  },
  // Sent as another type, the engine compiles from its bytes (engine-types.test.js), and says so
  // when they are no module.
  {
    cause: "a truncated engine sent as application/octet-stream",
    setUp: answer("engine/curvata.wasm", (request) =>
      request.respond({ status: 200, contentType: "application/octet-stream", body: kWasm.subarray(0, 5000) })),
    words: ["engine/curvata.wasm", "damaged or incomplete", "build-web/site"],
  },
  {
    cause: "a damaged engine sent as document/unknown",
    setUp: answer("engine/curvata.wasm", (request) =>
      request.respond({ status: 200, contentType: "document/unknown", body: Buffer.concat([kWasm.subarray(0, 2000), Buffer.alloc(4000, 0xff), kWasm.subarray(6000)]) })),
    words: ["engine/curvata.wasm", "damaged or incomplete", "build-web/site"],
  },
  {
    cause: "an engine of no bytes sent with no type",
    setUp: answer("engine/curvata.wasm", (request) => request.respond({ status: 200, body: "" })),
    words: ["engine/curvata.wasm", "damaged or incomplete"],
  },
  {
    cause: "the server without the page's script",
    setUp: answer("/app.js", (request) => request.respond({ status: 404 })),
    words: ["app.js", "whole folder build-web/site"],
    noise: /status of 404/,
  },
];

// Each failure in one of the languages, chosen as a student chooses it: by the address, the
// browser's languages, or the language menu's choice kept from before.
const kLanguages = [
  { code: "en" },
  { code: "es", address: "?lang=es" },
  { code: "de", browser: "de-AT" },
  { code: "es", kept: "es" },
];

kFailures.forEach((failure, i) => {
  const language = kLanguages[i % kLanguages.length];
  test(`${failure.cause}: the page says what to do in ${language.code} and why, with no menu`, async () => {
    const context = await site.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const errors = [];
      page.on("pageerror", (error) => errors.push(error.message));
      page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
      await page.setViewport(kScreens.large);
      if (language.browser) {
        await page.evaluateOnNewDocument((tag) => Object.defineProperty(navigator, "languages", { get: () => [tag] }), language.browser);
      }
      if (language.kept) {
        await page.evaluateOnNewDocument((code) => localStorage.setItem("curvata-language", code), language.kept);
      }
      await failure.setUp?.(page);
      await page.goto(failure.address ?? `${site.server.url}${language.address ?? ""}`, { waitUntil: "load" });
      await waitUntilReady(page);

      const shown = await page.evaluate(() => {
        const alert = document.querySelector('#workspace > .load-error[role="alert"]');
        return {
          ready: document.documentElement.dataset.ready,
          visible: alert?.checkVisibility() ?? false,
          heading: alert?.querySelector("h1")?.textContent,
          advice: alert?.querySelector("p:not(.details)")?.textContent ?? "",
          text: alert?.querySelector("p.details")?.textContent ?? "",
          // The reason is the second, smaller line.
          smaller: alert && parseFloat(getComputedStyle(alert.querySelector("p.details")).fontSize) <
            parseFloat(getComputedStyle(alert.querySelector("p:not(.details)")).fontSize),
          lang: alert?.lang,
          menus: document.querySelectorAll("#menus > *, [aria-haspopup]").length,
        };
      });
      assert.equal(shown.ready, "failed");
      assert.ok(shown.visible, "the message is shown");
      // Opened as a file, the page has no address to ask for a language, nor storage of its own.
      const code = failure.address ? "en" : language.code;
      const said = translator(code);
      assert.equal(shown.heading, said("The program could not start"));
      assert.equal(shown.advice, said("Check your connection, then reload the page; if it happens again, tell your teacher."));
      assert.equal(shown.lang, code);
      assert.ok(shown.smaller, "the reason is in a smaller line");
      for (const word of failure.words) assert.ok(shown.text.includes(word), `"${word}" in: ${shown.text}`);
      assert.equal(shown.menus, 0, "no menu is built");
      assert.deepEqual(errors.filter((error) => !failure.noise?.test(error)), []);
    } finally {
      await context.close();
    }
  });
});

test("a browser that runs no scripts: the page asks for them in every language of the program", async () => {
  const context = await site.browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setJavaScriptEnabled(false);
    await page.goto(site.server.url, { waitUntil: "load" });
    const lines = await page.$$eval(".no-script", (shown) => shown.map((p) => [p.lang, p.textContent, p.checkVisibility()]));
    const expected = ["en", "de", "es"].map((code) => [code, translator(code)("This page runs a program: please allow JavaScript."), true]);
    assert.deepEqual(lines.sort(), expected.sort());
  } finally {
    await context.close();
  }
});
