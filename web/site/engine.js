// Loads the exercise engine (WebAssembly), which describes the menus and windows and runs the
// exercise window, and says in plain words what went wrong when it cannot load.

import { kCaptionAdvances } from "./fonts/caption-advances.js";

const kEngineUrl = new URL("engine/curvata.wasm", import.meta.url);

// Why the engine did not load, with what to do about it, for the student or whoever hosts the page.
export class EngineLoadError extends Error {}

function failure(reason) {
  return new EngineLoadError(reason);
}

// A seed for the problems' order: from the address (?seed=n, for tests and screenshots) or the
// platform's random source; `refused` is a seed the address gave that is none.
export function chooseSeed(search) {
  const given = new URLSearchParams(search).get("seed");
  if (given !== null && /^\d+$/.test(given) && Number(given) <= 0xffffffff) return { seed: Number(given), refused: null };
  return { seed: crypto.getRandomValues(new Uint32Array(1))[0], refused: given };
}

// The problems to practise: from the address (?problems=1,4,7-10, numbered as in the answer key)
// or all of them (an empty list); `refused` is a list the address gave that is none, and `reason`
// says why.
export function chooseProblems(engine, search) {
  const given = new URLSearchParams(search).get("problems");
  if (given === null) return { problems: [], refused: null };
  const { problems, error } = engine.parseProblems(given);
  return error === "" ? { problems, refused: null } : { problems: [], refused: given, reason: error };
}

// As it arrives where the server sends it as application/wasm, which compiling as it arrives
// asks for; else from the whole body: a learning platform serves a package's files with its own
// type table (a stock Moodle's has no .wasm and sends document/unknown), and many static hosts
// send application/octet-stream.
function compileResponse(response) {
  if (/^application\/wasm\s*(;|$)/i.test(response.headers.get("Content-Type"))) return WebAssembly.compileStreaming(response);
  return response.arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
}

async function compileEngine() {
  if (typeof WebAssembly !== "object") {
    throw failure("This browser cannot run WebAssembly, which the page's program needs. " +
      "Open the page in a current Chrome, Firefox, Safari or Edge.");
  }
  let response;
  try {
    response = await fetch(kEngineUrl);
  } catch {
    throw failure("The program's engine could not be fetched: the network or the server did not answer. " +
      "Check the connection and reload the page.");
  }
  if (response.status === 404) {
    throw failure("The server has no engine/curvata.wasm (HTTP 404). " +
      "Publish the whole folder build-web/site, not only some of its files.");
  }
  if (!response.ok) {
    throw failure(`The server answered HTTP ${response.status} for engine/curvata.wasm. ` +
      "Reload the page; if this happens again, the server's administrator can say why.");
  }
  try {
    return await compileResponse(response);
  } catch (error) {
    throw failure(`The engine, engine/curvata.wasm, is damaged or incomplete (${error.message}). ` +
      "Publish the whole folder build-web/site again.");
  }
}

// Compiling started in the index page, while the page's script loaded; without it, or when it
// failed, it starts here, where a failure is explained.
const compiledEngine = (globalThis.curvataEngine ?? Promise.reject()).catch(() => compileEngine());
const loader = import("./engine/curvata.js").catch(() => {
  throw failure("The server has no engine/curvata.js. Publish the whole folder build-web/site, not only some of its files.");
});
// Reported once, by loadEngine.
compiledEngine.catch(() => {});
loader.catch(() => {});

// The engine module, with its exported functions and its Exercise class.
export async function loadEngine() {
  const [module, { default: createCurvata }] = await Promise.all([compiledEngine, loader]);
  // The loader instantiates the module compiled above instead of fetching and compiling its own.
  const instantiateWasm = (imports, receive) => {
    WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module));
    return {};
  };
  return createCurvata({ instantiateWasm });
}

// Makes the run's exercise, on its chosen problems (none: all), at a given pixel ratio. The caption's advances (characters 32 to 255,
// ASCII and Latin-1, which the program's languages write) come from the font file, read when the
// site was built: nothing waits for the web font.
export function exerciseMaker(engine, layout, seed, problems) {
  const advances = Float64Array.from(kCaptionAdvances);
  return (ratio) => {
    const exercise = new engine.Exercise(layout, seed, ratio, advances);
    exercise.chooseProblems(problems);
    return exercise;
  };
}
