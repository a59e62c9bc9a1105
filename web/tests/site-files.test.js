// The built site as a static host serves it: every module preloaded from the index page, the
// service worker's list naming every file, the manifest's icons present, the fonts' licences
// shipped beside the fonts and the first visit within its budget.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { test } from "node:test";
import vm from "node:vm";
import { gzipSync } from "node:zlib";
import { kRepoDir, kScreens, kSiteDir, startSite } from "./support/browser.js";
import { programTexts } from "./support/expected-texts.js";

const site = (file) => path.join(kSiteDir, file);
const filesOf = (dir) =>
  readdirSync(dir, { withFileTypes: true, recursive: true })
    .filter((entry) => entry.isFile())
    .map((entry) => path.relative(dir, path.join(entry.parentPath ?? entry.path, entry.name)));

// Three requests before the first frame: the page, one script and the engine.
test("the index page holds its styles, loads one script bundling the page's modules and preloads the engine", () => {
  const index = readFileSync(site("index.html"), "utf8");
  assert.doesNotMatch(index, /rel="(stylesheet|modulepreload)"/);
  assert.match(index, /<style>[^]*\.window \{[^]*<\/style>/);
  assert.deepEqual([...index.matchAll(/<script type="module" src="([^"]+)"/g)].map((m) => m[1]), ["app.js"]);
  assert.match(index, /<link rel="preload" href="engine\/curvata.wasm" as="fetch"/);
  // No module of the sources is fetched on its own, nor the engine's loader; the Watch view is a
  // script of its own, fetched when a student first asks to watch.
  const sources = readdirSync(path.join(kRepoDir, "web/site")).filter((f) => f.endsWith(".js") && !["app.js", "sw.js", "watch-view.js"].includes(f));
  for (const file of [...sources, "fonts/caption-advances.js", "engine/curvata.js", "style.css", "fonts/fonts.css"]) {
    assert.ok(!existsSync(site(file)), file);
  }
});

// The fonts load beside the frame, which draws no text and never waits for them.
test("a first visit to the practice fetches the script and the engine, and no other file, before its first frame", async () => {
  const served = await startSite();
  try {
    const page = await (await served.browser.createBrowserContext()).newPage();
    await page.setViewport(kScreens.large);
    await page.setCacheEnabled(false);
    await page.goto(`${served.server.url}#practice`);
    await page.waitForFunction(() => performance.getEntriesByName("curvata-first-frame").length > 0);
    const before = await page.evaluate(() => {
      const frame = performance.getEntriesByName("curvata-first-frame")[0].startTime;
      return performance.getEntriesByType("resource").filter((r) => r.startTime < frame)
        .map((r) => new URL(r.name).pathname.slice(1)).filter((file) => !file.endsWith(".woff2")).sort();
    });
    assert.deepEqual(before, ["app.js", "engine/curvata.wasm"]);
  } finally {
    await served.close();
  }
});

test("the service worker's list holds every file of the site", () => {
  const context = { self: {} };
  vm.runInNewContext(readFileSync(site("precache.js"), "utf8"), context);
  const listed = Array.from(context.self.siteFiles, (f) => (f === "./" ? "index.html" : f)).sort();
  // The browser keeps the worker's own script.
  const files = filesOf(kSiteDir).filter((f) => f !== "sw.js").sort();
  assert.deepEqual(listed, files);
  assert.match(context.self.siteVersion, /^[0-9a-f]{16}$/);
});

// A returning student's worker fetches the site again only when the version moves.
test("a change of one byte in any file of the site changes the offline version", () => {
  const copy = mkdtempSync(path.join(os.tmpdir(), "curvata-site-"));
  try {
    cpSync(kSiteDir, copy, { recursive: true });
    const version = () => execFileSync(path.join(kRepoDir, "web/version-site"), [copy], { encoding: "utf8" }).trim();
    const first = version();
    assert.match(first, /^[0-9a-f]{16}$/);
    assert.equal(version(), first, "the same files, the same version");
    for (const file of filesOf(copy).filter((f) => f !== "precache.js")) {
      const bytes = readFileSync(path.join(copy, file));
      const changed = Buffer.from(bytes);
      changed[changed.length >> 1] ^= 1;
      writeFileSync(path.join(copy, file), changed);
      assert.notEqual(version(), first, file);
      writeFileSync(path.join(copy, file), bytes);
    }
    assert.equal(version(), first);
  } finally {
    rmSync(copy, { recursive: true, force: true });
  }
});

test("the manifest's icons and the fonts with their licences are there", () => {
  const manifest = JSON.parse(readFileSync(site("manifest.webmanifest"), "utf8"));
  assert.equal(manifest.name, "Curvata");
  for (const icon of manifest.icons) assert.ok(existsSync(site(icon.src)), icon.src);
  assert.ok(manifest.icons.some((icon) => icon.sizes === "512x512") && manifest.icons.some((icon) => icon.sizes === "192x192"));
  const faces = [...readFileSync(site("index.html"), "utf8").matchAll(/@font-face[^}]*url\("([^"]+)"\)/g)].map((m) => m[1]);
  const fonts = readdirSync(site("fonts")).filter((f) => f.endsWith(".woff2")).map((f) => `fonts/${f}`);
  assert.deepEqual(faces.sort(), fonts.sort());
  for (const licence of ["LICENSE-fonts-liberation2.txt", "LICENSE-fonts-crosextra-caladea.txt"]) {
    assert.match(readFileSync(site(`fonts/${licence}`), "utf8"), /SIL Open Font License|OFL/);
  }
});

test("the whole site, gzipped as a static host sends it, stays within a first visit's 300 KB", () => {
  const bytes = filesOf(kSiteDir).reduce((sum, f) => sum + Math.min(gzipSync(readFileSync(site(f))).length, readFileSync(site(f)).length), 0);
  assert.ok(bytes <= 300 * 1024, `${bytes} bytes`);
});

// The size of a WebAssembly module's section `id` (10: its code), read from the section headers.
function sectionSize(module, id) {
  const leb = (at) => {
    let value = 0;
    let shift = 0;
    let byte;
    do {
      byte = module[at++];
      value += (byte & 0x7f) * 2 ** shift;
      shift += 7;
    } while (byte & 0x80);
    return [value, at];
  };
  for (let at = 8; at < module.length; ) {
    const kind = module[at];
    const [size, start] = leb(at + 1);
    if (kind === id) return size;
    at = start + size;
  }
  return 0;
}

// A phone compiles the engine's code before the first frame: a part of the standard library that
// the program does not need (its streams and locales add a hundred kilobytes of code) is a delay
// to every start. Its data, the texts of every language, is only copied; the first visit's bytes
// hold that.
test("the engine's code, which the browser compiles before the first frame, stays within 240 KB", () => {
  const module = readFileSync(site("engine/curvata.wasm"));
  assert.ok(sectionSize(module, 10) > 100 * 1024, "the code section is found");
  assert.ok(sectionSize(module, 10) <= 240 * 1024, `${sectionSize(module, 10)} bytes of code`);
  assert.ok(module.length <= 400 * 1024, `${module.length} bytes in all`);
});

// The page takes every text of the program from the engine: a copy in the page's sources would
// drift from the desktop's.
test("no source file of the page holds a text of the program", async () => {
  const { default: createCurvata } = await import(path.join(kRepoDir, "build-web/engine/module/curvata.js"));
  // The binary handed over: Node's fetch takes no file paths.
  const shell = (await createCurvata({ wasmBinary: readFileSync(site("engine/curvata.wasm")) })).shell();
  const texts = [...programTexts()];
  // What the frame shows: its name and every caption of its menus and forms.
  const collect = (value) => {
    if (!value || typeof value !== "object") return;
    if (typeof value.caption === "string") texts.push(value.caption);
    Object.values(value).forEach(collect);
  };
  texts.push(shell.productName);
  collect(shell);
  // Whole lines of two words or more: a lone word ("OK", a control's name) is no text of its own.
  const lines = [...new Set(texts.flatMap((t) => t.split(/[\r\n]/)).map((l) => l.trim()).filter((l) => /\S\s+\S/.test(l)))];
  assert.ok(lines.length > 100, `${lines.length} lines to look for`);
  const sources = path.join(kRepoDir, "web/site");
  for (const file of filesOf(sources)) {
    const content = readFileSync(path.join(sources, file), "utf8");
    for (const line of lines) assert.ok(!content.includes(line), `web/site/${file} holds "${line}"`);
  }
});
