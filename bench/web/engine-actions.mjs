// The engine alone under Node: the time of each action of whole played sessions (the
// introduction, then practice to its closing message), with what the page reads after
// it (the view, and a view of the canvas's pixels when they changed), and the module's
// sizes. The first session runs on code not yet optimised and is reported apart.
//   node --no-experimental-fetch bench/web/engine-actions.mjs [build-web/engine/module]
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { resolve } from "node:path";
import { performance } from "node:perf_hooks";

const dir = resolve(process.argv[2] ?? "build-web/engine/module");
const { default: createCurvata } = await import(`${dir}/curvata.js`);
const Module = await createCurvata();
const advances = new Float64Array(95).fill(9);

// One action and the page's reading of its result; only actions that changed the view
// or the canvas count: ignored input costs next to nothing.
function timed(exercise, act, samples) {
  const version = exercise.canvasVersion();
  const before = JSON.stringify(exercise.view());
  const start = performance.now();
  act();
  const view = exercise.view();
  const drew = exercise.canvasVersion() !== version;
  if (drew) new Uint8ClampedArray(exercise.canvasPixels().buffer);
  const time = performance.now() - start;
  const changed = drew || JSON.stringify(view) !== before;
  if (changed) samples.push(time);
  return changed;
}

// A student who presses the default button when it shows, picks "Taller", and
// otherwise tries the numbers in turn; stops when nothing more happens.
// The load is timed apart: it also sets up the canvas.
function playSession(seed, ratio, loads, samples) {
  const exercise = new Module.Exercise("large", seed, ratio, advances);
  timed(exercise, () => exercise.load(1), loads);
  let stalled = 0;
  for (let n = 0; stalled < 5 && n < 5000; n++) {
    const act = [
      () => exercise.pressDefault(),
      () => exercise.click("btnTallerShorter", 0),
      ...[1, 2, 3].map((d) => () => exercise.key(48 + d)),
    ][n % 5];
    stalled = timed(exercise, act, samples) ? 0 : stalled + 1;
  }
  exercise.delete();
}

const sorted = (a) => [...a].sort((x, y) => x - y);
const ms = (x) => `${x.toFixed(3)} ms`;
function report(what, loads, samples) {
  const s = sorted(samples);
  const l = sorted(loads);
  console.log(
    `${what}: load median ${ms(l[l.length >> 1])}, worst ${ms(l[l.length - 1])}; ` +
      `${s.length} actions, median ${ms(s[s.length >> 1])}, worst ${ms(s[s.length - 1])}`,
  );
}
const warmSessions = 10;
for (const ratio of [1, 2]) {
  const cold = { loads: [], samples: [] };
  playSession(1, ratio, cold.loads, cold.samples);
  report(`pixel ratio ${ratio}, first session`, cold.loads, cold.samples);
  const warm = { loads: [], samples: [] };
  for (let seed = 2; seed < 2 + warmSessions; seed++) playSession(seed, ratio, warm.loads, warm.samples);
  report(`pixel ratio ${ratio}, ${warmSessions} more sessions`, warm.loads, warm.samples);
}
const js = readFileSync(`${dir}/curvata.js`);
const wasm = readFileSync(`${dir}/curvata.wasm`);
const gz = (b) => gzipSync(b, { level: 9 }).length;
console.log(`curvata.wasm ${wasm.length} bytes, curvata.js ${js.length} bytes; gzipped ${gz(wasm)} + ${gz(js)} = ${gz(wasm) + gz(js)} bytes`);
