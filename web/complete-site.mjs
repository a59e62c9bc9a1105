// Writes what a built site takes from its own files and from the engine: the web app manifest
// with the program's name and its programs as shortcuts, and the page in three requests before
// its first frame: the index page with its styles inlined, one script bundling the page's
// modules with the engine's loader, and the engine itself. The sources stay plain modules and
// style sheets that run as they are.
//
//   node web/complete-site.mjs SITE_DIR
import { execFileSync } from "node:child_process";
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";

const site = path.resolve(process.argv[2]);
const here = path.dirname(fileURLToPath(import.meta.url));
const inSite = (file) => path.join(site, file);

// Node has no fetch of files: the engine's loader reads its .wasm from the disk.
const { default: createCurvata } = await import(inSite("engine/curvata.js"));
const engine = await createCurvata();
const shell = engine.shell();
const programs = shell.menus.flatMap((menu) => menu.items).filter((item) => item.program);
const manifest = {
  name: shell.productName,
  short_name: shell.productName,
  ...JSON.parse(readFileSync(path.join(here, "manifest.template.json"), "utf8")),
  shortcuts: programs.map((item) => ({ name: item.caption.replace(/\s+/g, " "), url: `./#${item.command}` })),
};
writeFileSync(inSite("manifest.webmanifest"), `${JSON.stringify(manifest, null, 2)}\n`);

// What the page says where its program cannot start or it runs no scripts, in every language.
const startTexts = {};
for (const { code } of shell.languages) {
  engine.chooseLanguage([code]);
  const { cannotStart, startAdvice, allowScripts } = engine.shell().texts;
  startTexts[code] = { cannotStart, startAdvice, allowScripts };
}
const escapeHtml = (text) => text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");

// One script: app.js with every module it imports, the engine's loader included; what Node
// alone needs of the loader stays a dynamic import the browser never makes. The Watch view is a
// script of its own, with what it imports, fetched only when a student first asks to watch.
const kLater = ["watch-view.js"];
const bundle = (entry, external) => {
  const metafile = inSite("bundle-inputs.json");
  execFileSync("esbuild", [entry, "--bundle", "--format=esm", `--outfile=${entry}`, "--allow-overwrite",
    "--external:node:*", ...external.map((file) => `--external:./${file}`), "--minify-whitespace", "--minify-syntax",
    "--log-level=warning", `--metafile=${metafile}`],
  { cwd: site, stdio: "inherit" });
  const inputs = Object.keys(JSON.parse(readFileSync(metafile, "utf8")).inputs);
  rmSync(metafile);
  return inputs;
};
const entries = ["app.js", ...kLater];
const bundled = new Set(entries.flatMap((entry) => bundle(entry, kLater)));
for (const file of [...bundled].filter((f) => !entries.includes(f))) rmSync(inSite(file));

// The style sheets inlined, in their order; a sheet's addresses are relative to its own folder.
const indexFile = inSite("index.html");
let index = readFileSync(indexFile, "utf8");
index = index.replace(/ *<link rel="stylesheet" href="([^"]+)">\n/g, (link, sheet) => {
  const folder = path.posix.dirname(sheet);
  const rules = readFileSync(inSite(sheet), "utf8").replace(/url\(([^)]*)\)/g, (url, quoted) => {
    const address = /^"([^"]+)"$/.exec(quoted)?.[1];
    if (!address) throw new Error(`${sheet}: write each address as url("…"): ${url}`);
    return /^([a-z]+:|\/)/i.test(address) ? url : `url("${path.posix.join(folder, address)}")`;
  });
  rmSync(inSite(sheet));
  return `  <style>\n${rules.trimEnd()}\n  </style>\n`;
});
if (index.includes('rel="stylesheet"')) throw new Error("index.html has a style sheet link not inlined");
// The tab's icon in the page too, a request fewer while the page starts.
index = index.replace(/(<link rel="icon" href=")([^"]+\.svg)"/, (link, start, icon) =>
  `${start}data:image/svg+xml,${encodeURIComponent(readFileSync(inSite(icon), "utf8").trim())}"`);
const filled = (marker, text) => {
  if (!index.includes(marker)) throw new Error(`index.html has no ${marker}`);
  index = index.replace(marker, () => text);
};
filled("const kStartTexts = {};", `const kStartTexts = ${JSON.stringify(startTexts).replace(/</g, "\\u003c")};`);
filled("<noscript><!-- the site's build writes the line in every language here --></noscript>", `<noscript>${
  Object.entries(startTexts).map(([code, texts]) => `<p class="no-script" lang="${code}">${escapeHtml(texts.allowScripts)}</p>`).join("")}</noscript>`);
writeFileSync(indexFile, index);
