// Loads the exercise engine (WebAssembly) and creates the one exercise window of the page's run.

// The vertical caption's face: Arial 12 bold on the desktop, the metric twin at 16 CSS px here.
export const kCaptionFont = 'bold 16px "Curvata Sans"';

// Advance widths in CSS px of the characters 32 to 126, as this browser lays them out.
function captionAdvances() {
  const context = document.createElement("canvas").getContext("2d");
  context.font = kCaptionFont;
  const advances = new Float64Array(95);
  for (let c = 32; c <= 126; ++c) advances[c - 32] = context.measureText(String.fromCharCode(c)).width;
  return advances;
}

// A seed for the problems' order: from the address (?seed=n, for tests and screenshots) or the
// platform's random source.
export function chooseSeed(search) {
  const given = new URLSearchParams(search).get("seed");
  if (given !== null && /^\d+$/.test(given)) return Number(given) >>> 0;
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// Compiling starts as soon as the page's modules run, beside the loader's and the font's download.
const compiledEngine = WebAssembly.compileStreaming(fetch(new URL("engine/curvata.wasm", import.meta.url)));

// The loader instantiates the module compiled above instead of fetching and compiling its own.
function instantiateWasm(imports, receive) {
  compiledEngine.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)));
  return {};
}

export async function createExercise(layout, seed) {
  const [{ default: createCurvata }] = await Promise.all([
    import("./engine/curvata.js"),
    document.fonts.load(kCaptionFont),
  ]);
  const engine = await createCurvata({ instantiateWasm });
  return new engine.Exercise(layout, seed, window.devicePixelRatio, captionAdvances());
}
