// Writes what a built site takes from its own files and from the engine: the index page's
// preload links for every module, and the web app manifest with the program's name and its
// programs as shortcuts.
//
//   node web/complete-site.mjs SITE_DIR
import { readdirSync, readFileSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const site = path.resolve(process.argv[2]);
const here = path.dirname(fileURLToPath(import.meta.url));

// Every module at once, rather than each after the one that imports it; app.js is the page's
// script and sw.js the service worker's.
const modules = readdirSync(site).filter((f) => f.endsWith(".js") && !["app.js", "sw.js", "precache.js"].includes(f));
// The font's module: the caption's advances, read from the font file when the site was built.
modules.push(...readdirSync(path.join(site, "fonts")).filter((f) => f.endsWith(".js")).map((f) => `fonts/${f}`));
const links = [...modules.sort(), "engine/curvata.js"].map((f) => `  <link rel="modulepreload" href="${f}">`).join("\n");
const indexFile = path.join(site, "index.html");
const marker = "  <!-- modulepreload: written when the site is built -->";
const index = readFileSync(indexFile, "utf8");
if (!index.includes(marker)) throw new Error("index.html has no place for the preload links");
writeFileSync(indexFile, index.replace(marker, links));

// Node has no fetch of files: the engine's loader reads its .wasm from the disk.
const { default: createCurvata } = await import(path.join(site, "engine/curvata.js"));
const engine = await createCurvata();
const shell = engine.shell();
const programs = shell.menus.flatMap((menu) => menu.items).filter((item) => item.program);
const manifest = {
  name: shell.productName,
  short_name: shell.productName,
  ...JSON.parse(readFileSync(path.join(here, "manifest.template.json"), "utf8")),
  shortcuts: programs.map((item) => ({ name: item.caption.replace(/\s+/g, " "), url: `./#${item.command}` })),
};
writeFileSync(path.join(site, "manifest.webmanifest"), `${JSON.stringify(manifest, null, 2)}\n`);
