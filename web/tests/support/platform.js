// A learning platform for the packages' tests: packages made by web/make-package and unpacked
// under pkg/NAME/, and a platform page that puts a real SCORM runtime (scorm-again's Scorm12API
// or Scorm2004API) on its window, preloaded with what a relaunch gives, and launches the
// package in a frame, as a platform does.
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { kRepoDir, launchBrowser, waitUntilReady } from "./browser.js";
import { startServer } from "./static-server.js";

const kRuntime = path.join(kRepoDir, "web/node_modules/scorm-again/dist/scorm-again.min.js");

// ?scorm=1.2|2004&pkg=NAME&api=real|failing|refusing|none&data=JSON&window=own|own-frame (the
// runtime's data to start from).
const kPlatformPage = `<!doctype html>
<html lang="en">
<head><meta charset="utf-8"><title>Test platform</title><link rel="icon" href="data:,"><script src="scorm-again.min.js"></script></head>
<body>
<iframe id="lesson" title="Lesson" style="width: 1280px; height: 900px; border: 0"></iframe>
<script>
  const address = new URLSearchParams(location.search);
  const scorm = address.get("scorm");
  const data = JSON.parse(address.get("data") ?? "null");
  if (address.get("api") === "real") {
    window.lms = scorm === "2004" ? new Scorm2004API({ logLevel: 5 }) : new Scorm12API({ logLevel: 5 });
    if (data) window.lms.loadFromJSON(data);
  } else if (address.get("api") === "failing" || address.get("api") === "refusing") {
    // A platform that refuses every call, or every call after a start it takes: its error code
    // is 101 (1.2) or 351 (2004).
    const started = address.get("api") === "refusing";
    const answer = (name) => (/GetLastError$/.test(name) ? () => (scorm === "2004" ? "351" : "101") : /Initialize$/.test(name) && started ? () => "true" : () => "false");
    window.lms = new Proxy({}, { get: (_, name) => answer(name) });
  }
  if (window.lms) window[scorm === "2004" ? "API_1484_11" : "API"] = window.lms;
  // The lesson in a frame, or in a window of its own as some platforms open it, or in a frame of
  // a player page in a window of its own.
  const lesson = "pkg/" + address.get("pkg") + "/index.html";
  const opened = { own: lesson, "own-frame": "player.html?lesson=" + encodeURIComponent(lesson) }[address.get("window")];
  if (opened) window.lesson = window.open(opened, "lesson", "width=1280,height=900");
  else document.getElementById("lesson").src = lesson;
</script>
</body>
</html>
`;

// A platform's player window, which holds the lesson in a frame: ?lesson=ADDRESS.
const kPlayerPage = `<!doctype html>
<html lang="en">
<head><meta charset="utf-8"><title>Test player</title><link rel="icon" href="data:,"></head>
<body>
<iframe id="lesson" title="Lesson" style="width: 1280px; height: 900px; border: 0"></iframe>
<script>document.getElementById("lesson").src = new URLSearchParams(location.search).get("lesson");</script>
</body>
</html>
`;

// Makes each package, { NAME: [make-package's options] }, and serves them with the platform page;
// `server`: the static server's options (another host's content types).
export async function startPlatform(packages, server = {}) {
  const root = mkdtempSync(path.join(tmpdir(), "curvata-platform-"));
  for (const [name, options] of Object.entries(packages)) {
    const zip = path.join(root, `${name}.zip`);
    execFileSync(path.join(kRepoDir, "web/make-package"), [...options, zip], { stdio: ["ignore", "ignore", "inherit"] });
    mkdirSync(path.join(root, "pkg", name), { recursive: true });
    execFileSync("unzip", ["-q", zip, "-d", path.join(root, "pkg", name)]);
  }
  writeFileSync(path.join(root, "platform.html"), kPlatformPage);
  writeFileSync(path.join(root, "player.html"), kPlayerPage);
  cpSync(kRuntime, path.join(root, "scorm-again.min.js"));
  const host = await startServer(root, server);
  const browser = await launchBrowser();
  return {
    root,
    server: host,
    browser,
    async close() {
      await browser.close();
      await host.close();
      rmSync(root, { recursive: true, force: true });
    },
  };
}

// The platform page launching package `pkg`; returns the page, the package's frame once its
// program is ready, the console's warnings and errors, and every address the page asked for.
// `opens`: "own", the platform opens the package in a window of its own, not in a frame;
// "own-frame", in a frame of a window of its own.
export async function launch(platform, { pkg, scorm, api = "real", data = null, opens = null }) {
  const context = await platform.browser.createBrowserContext();
  const page = await context.newPage();
  page.errors = [];
  page.warnings = [];
  page.requests = [];
  page.on("pageerror", (error) => page.errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") page.errors.push(message.text());
    if (message.type() === "warn") page.warnings.push(message.text());
  });
  page.on("request", (request) => page.requests.push(new URL(request.url()).pathname));
  await page.setViewport({ width: 1300, height: 950 });
  const query = new URLSearchParams({ scorm, pkg, api });
  if (data) query.set("data", JSON.stringify(data));
  if (opens) query.set("window", opens);
  const opened = opens ? new Promise((resolve) => context.once("targetcreated", (target) => resolve(target.page()))) : null;
  await page.goto(`${platform.server.url}platform.html?${query}`, { waitUntil: "load" });
  const holder = opens ? await opened : page;
  const frame = opens === "own" ? holder.mainFrame() : await (await holder.waitForSelector("#lesson")).contentFrame();
  await waitUntilReady(frame);
  return { page, frame };
}

// The runtime's data model as the platform keeps it.
export const runtimeData = (page) => page.evaluate(() => JSON.parse(JSON.stringify(window.lms.cmi)));

// The student leaves: the frame goes, as when the platform closes the lesson.
export const leave = (page) =>
  page.evaluate(() => {
    document.getElementById("lesson").remove();
  });

// What a platform hands a relaunch of a session that ended with `cmi`: the place, the status and
// the score, and whether the attempt resumes.
export function relaunchData(scorm, cmi) {
  if (scorm === "2004") {
    const { suspend_data, completion_status, success_status, score } = cmi;
    return { entry: cmi.exit === "suspend" ? "resume" : "", suspend_data, completion_status, success_status, score };
  }
  const { lesson_status, score } = cmi.core;
  return { suspend_data: cmi.suspend_data, core: { entry: cmi.core.exit === "suspend" ? "resume" : "", lesson_status, score } };
}
