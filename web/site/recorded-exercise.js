// The engine's exercise with every input it was given since it was made. Replaying them on a new
// engine's exercise rebuilds the same screen: at another pixel density after a resize or a zoom,
// or after a reload, from the tab's session storage, where the inputs are kept while a program
// is open. Closing the window ends the session, as on the desktop.

const kStorageKey = "curvata-session";

// The engine's inputs (its `inputs()`) by what the record does with them.
function inputRoles(inputs) {
  const one = (role) => inputs.find((input) => input.role === role).name;
  return {
    names: new Set(inputs.map((input) => input.name)),
    // The inputs that only draw a story's sketch: its heights keep what they drew.
    sketchMoves: new Set(inputs.filter(({ role }) => role === "draws" || role === "restoresSketch").map(({ name }) => name)),
    opens: one("opens"),
    closes: one("closes"),
    clicks: one("clicks"),
    sketch: one("restoresSketch"),
    verdict: one("restoresVerdict"),
  };
}

// What one input did, as its watcher sees it: the answer it made (a pick or a check), if any,
// and whether it ended the program.
function outcomeOf(events) {
  return {
    pick: events.find(({ kind }) => kind === "pick" || kind === "check") ?? null,
    finished: events.some(({ kind }) => kind === "finished"),
  };
}

// The part of the address that makes a run: its seed and its problems.
export const runOfAddress = (search) => {
  const address = new URLSearchParams(search);
  return JSON.stringify([address.get("seed"), address.get("problems")]);
};

// Whether `session` is one a run could have stored: a seed, a layout, the chosen problems
// (ascending, none: all) and at least one input.
export function isSession(session) {
  const { seed, layout, problems, inputs } = session ?? {};
  return Number.isInteger(seed) && seed >= 0 && seed <= 0xffffffff && typeof layout === "string" &&
    Array.isArray(problems) && problems.every((n, i) => Number.isInteger(n) && n >= 1 && n <= 20 && !(n <= problems[i - 1])) &&
    Array.isArray(inputs) && inputs.length > 0;
}

// What a reload may resume: the same address's seed and problems, and the layout of the run.
export function storedSession(search) {
  try {
    const stored = JSON.parse(sessionStorage.getItem(kStorageKey));
    const valid = isSession(stored) && stored.address === runOfAddress(search);
    if (!valid) store(null);
    return valid ? stored : null;
  } catch {
    return null;  // storage refused (a private window's policy) or a copy that is no session
  }
}

function store(session) {
  try {
    if (session) sessionStorage.setItem(kStorageKey, JSON.stringify(session));
    else sessionStorage.removeItem(kStorageKey);
  } catch {
    // Without storage a reload starts afresh; nothing else depends on it.
  }
}

export class RecordedExercise {
  // make(ratio): a new engine exercise for the run's layout, seed and problems at that pixel
  // ratio. watch(input, { live, pick, finished }), if given, sees every input as it runs,
  // replayed ones not live, with the answer it made, if any, and whether it ended the program.
  // Each of the engine's inputs is a method of the same name, which records it.
  constructor(make, { search, layout, seed, problems }, ratio, inputs = [], watch = null) {
    this.make = make;
    this.watch = watch;
    this.session = { address: runOfAddress(search), layout, seed, problems, inputs: [] };
    this.engine = null;
    try {
      this.replay(ratio, inputs);
    } catch {
      this.replay(ratio, []);  // a stored session that is none: a fresh start
    }
    for (const name of this.roles.names) this[name] = (...args) => this.apply([name, ...args]);
    if (!this.open) store(null);
    // A page left before the input's turn to be stored (a reload at once) stores it on its way.
    addEventListener("pagehide", () => this.saving && this.save());
  }

  // Makes the exercise again at another pixel ratio, at the same place.
  remake(ratio) {
    this.replay(ratio, this.session.inputs);
  }

  replay(ratio, inputs) {
    this.engine?.delete();
    this.engine = this.make(ratio);
    this.roles ??= inputRoles(this.engine.inputs());
    this.ratio = ratio;
    this.session.inputs = [];
    this.place = { inputs: [], drawn: false, checked: null };
    this.open = false;
    for (const input of inputs) this.run(input);
  }

  // One input, [method, ...arguments]; returns what the engine answers.
  run(input, live = false) {
    const [method, ...args] = Array.isArray(input) ? input : [];
    const { names, sketchMoves, opens, closes } = this.roles;
    if (!names.has(method)) throw new TypeError(`${method} is no input`);
    const storyWasOpen = this.engine.storyOpen();
    const drawnBefore = this.place.drawn && !sketchMoves.has(method) ? this.sketchInput() : null;
    const result = this.engine[method](...args);
    this.session.inputs.push(input);
    if (method === opens) this.open = true;
    if (method === closes) this.open = false;
    const outcome = outcomeOf(this.engine.events());
    this.keepInPlace(input, storyWasOpen, drawnBefore, outcome.pick);
    this.watch?.(input, { live, ...outcome });
    return result;
  }

  // The open story's sketch as an input that draws it again.
  sketchInput() {
    return [this.roles.sketch, this.engine.sketchHeights()];
  }

  // The place in few inputs, for a learning platform: the moves that draw the open story are
  // left for its sketch's heights; a check stays with its sketch while its story is on screen,
  // and is only its verdict once the next story (or another program) has taken its place.
  keepInPlace(input, storyWasOpen, drawnBefore, pick) {
    const [method] = input;
    const { sketchMoves, opens, closes, verdict } = this.roles;
    const place = this.place;
    const storyOpen = this.engine.storyOpen();
    const drawing = sketchMoves.has(method) || (storyWasOpen && storyOpen && method !== opens && method !== closes);
    if (drawing) {
      place.drawn ||= storyOpen;
      return;
    }
    if (drawnBefore) place.inputs.push(drawnBefore);
    place.drawn = false;
    if (place.checked && (storyOpen || method === opens)) {
      place.inputs.splice(place.checked.at, 2, [verdict, place.checked.right]);
      place.checked = null;
    }
    place.inputs.push(input);
    if (pick?.kind === "check" && drawnBefore) place.checked = { at: place.inputs.length - 2, right: pick.right };
  }

  // The session as a learning platform keeps it: what brings back the same place in few inputs.
  get keptPlace() {
    const inputs = this.place.drawn ? [...this.place.inputs, this.sketchInput()] : this.place.inputs;
    return { ...this.session, inputs };
  }

  // Kept for a reload just after the input is handled: nothing the student sees waits for it.
  apply(input) {
    const result = this.run(input, true);
    this.saving ??= setTimeout(() => this.save());
    return result;
  }

  save() {
    clearTimeout(this.saving);
    this.saving = null;
    store(this.open ? this.session : null);
  }

  // The last click since the program was loaded on a control `clicked(name)` picks out, as
  // [name, index], or null: the browser keeps no option checked across a reload, the inputs do.
  lastClick(clicked) {
    const inputs = this.session.inputs;
    const { opens, clicks } = this.roles;
    const loaded = inputs.findLastIndex(([method]) => method === opens);
    const last = inputs.slice(loaded + 1).findLast(([method, name]) => method === clicks && clicked(name));
    return last ? [last[1], last[2]] : null;
  }

  penTone() { return this.engine.penTone(); }

  form() { return this.engine.form(); }
  view() { return this.engine.view(); }
  focusAfterInput(name, index) { return this.engine.focusAfterInput(name, index); }
  // Hearing a graph changes nothing, so it is not an input to replay.
  listen(number) { return this.engine.listen(number); }
  // What a key does now, by the engine's key map: asking changes nothing either.
  keyInput(key) { return this.engine.keyInput(key); }
  // Watching changes nothing: the graph the last input asked to watch, and its Watch view.
  watchAsked() { return this.engine.watchAsked(); }
  openWatch() { return this.engine.openWatch(); }
  canvasWidth() { return this.engine.canvasWidth(); }
  canvasHeight() { return this.engine.canvasHeight(); }
  canvasPixels() { return this.engine.canvasPixels(); }
  takeCanvasChange() { return this.engine.takeCanvasChange(); }
  canvasVersion() { return this.engine.canvasVersion(); }
}
