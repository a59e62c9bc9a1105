// The page inside a SCORM package, launched by a school's learning platform: it finds the
// platform's API, reports the status, each judged answer and the score, and keeps the student's
// place in the suspend data. The platform never stops the lesson: a call it refuses is logged
// with its error code, and without an API the page works as it does on the web.
import { decodeSession, encodeSession } from "./session-code.js";

// The calls and the data model's names in each edition.
const kEditions = {
  "1.2": {
    api: "API",
    initialize: "LMSInitialize", terminate: "LMSFinish", get: "LMSGetValue", set: "LMSSetValue",
    commit: "LMSCommit", lastError: "LMSGetLastError",
    alreadyInitialized: "101",
    status: "cmi.core.lesson_status", done: ["completed", "passed", "failed"],
    exit: "cmi.core.exit", normalExit: "",
    sessionTime: "cmi.core.session_time", score: "cmi.core.score", suspendLimit: 4096,
    masteryScore: "cmi.student_data.mastery_score", masteryScale: 1,
    response: "student_response", wrong: "wrong", drawnType: "performance", longestResponse: 255,
    duration: (ms) => {
      const s = Math.round(ms / 10) / 100;
      const pad = (n, width) => String(Math.floor(n)).padStart(width, "0");
      return `${pad(s / 3600, 4)}:${pad((s % 3600) / 60, 2)}:${pad(s % 60, 2)}.${pad(Math.round((s % 1) * 100), 2)}`;
    },
    time: (date) => date.toTimeString().slice(0, 8),
    timeField: "time",
  },
  "2004": {
    api: "API_1484_11",
    initialize: "Initialize", terminate: "Terminate", get: "GetValue", set: "SetValue",
    commit: "Commit", lastError: "GetLastError",
    alreadyInitialized: "103",
    status: "cmi.completion_status", done: ["completed"],
    exit: "cmi.exit", normalExit: "normal",
    sessionTime: "cmi.session_time", score: "cmi.score", suspendLimit: 64000,
    masteryScore: "cmi.scaled_passing_score", masteryScale: 100,
    response: "learner_response", wrong: "incorrect", drawnType: "other", longestResponse: 4000,
    duration: (ms) => `PT${(Math.round(ms / 10) / 100).toFixed(2)}S`,
    time: (date) => `${date.toISOString().slice(0, 22)}Z`,
    timeField: "timestamp",
  },
};

// When the attempt started, kept across a reload that leaves it open.
const kStartKey = "curvata-platform-start";

function readStored(key) {
  try {
    return sessionStorage.getItem(key);
  } catch {
    return null;
  }
}

function writeStored(key, value) {
  try {
    if (value === null) sessionStorage.removeItem(key);
    else sessionStorage.setItem(key, value);
  } catch {
    // Without storage a reload counts the time from itself.
  }
}

// The standard search: this window and its parents, then the window that opened the top one and
// its parents. A window of another origin cannot be asked; the search goes on past it.
function findApi(name, start) {
  const up = (from) => {
    for (let win = from, hops = 0; win && hops < 10; win = win.parent, hops++) {
      try {
        if (win[name]) return win[name];
      } catch {
        // another origin
      }
      if (win.parent === win) break;
    }
    return null;
  };
  let opener = null;
  try {
    opener = start.top.opener;
  } catch {
    // another origin
  }
  return up(start) ?? (opener ? up(opener) : null);
}

// What make-package wrote into the page: { scorm, program, problems, lang, mastery }, or null.
export function packageSettings(doc = document) {
  try {
    return JSON.parse(doc.getElementById("package")?.textContent ?? "null");
  } catch {
    return null;
  }
}

// The address the page reads its choices from: the package's problems and language where the
// address gives none (a language the student chooses goes into the address).
export function searchOf(settings, search) {
  const address = new URLSearchParams(search);
  if (settings?.problems && !address.has("problems")) address.set("problems", settings.problems);
  if (settings?.lang && !address.has("lang")) address.set("lang", settings.lang);
  return `?${address}`;
}

// `text` cut to at most `longest` characters after a whole word.
export function wordsUpTo(text, longest) {
  if (text.length <= longest) return text;
  const cut = text.slice(0, longest + 1).lastIndexOf(" ");
  return cut > 0 ? text.slice(0, cut).replace(/[,;:]$/, "") : text.slice(0, longest);
}

export class LearningPlatform {
  // The platform for the package's edition, or null where no window offers its API.
  static connect(settings, win = window) {
    const edition = kEditions[settings.scorm];
    const api = edition ? findApi(edition.api, win) : null;
    return api ? new LearningPlatform(api, edition, settings) : null;
  }

  constructor(api, edition, settings) {
    this.api = api;
    this.edition = edition;
    this.mastery = settings.mastery ?? 80;
    this.startedAt = Date.now();
    this.readyAt = this.startedAt;
    this.firstPicks = new Map();  // problem -> right at the first pick
    this.finished = false;
    this.keepOpen = false;
    this.names = null;
  }

  // One call to the API; a refusal is logged with the platform's error code, never thrown.
  call(method, ...args) {
    let result;
    try {
      result = this.api[method](...args);
    } catch (error) {
      console.warn(`learning platform: ${method} failed: ${error.message}`);
      return null;
    }
    if (result !== "false" && result !== false) return result;
    console.warn(`learning platform: ${method}(${args.map((a) => JSON.stringify(a)).join(", ")}) refused, error ${this.errorCode() || "unknown"}`);
    return null;
  }

  errorCode() {
    try {
      return String(this.api[this.edition.lastError]());
    } catch {
      return "";
    }
  }

  get(name) {
    if (!this.connected) return null;
    let value;
    try {
      value = this.api[this.edition.get](name);
    } catch (error) {
      console.warn(`learning platform: ${this.edition.get} failed: ${error.message}`);
      return null;
    }
    const code = this.errorCode();
    // 2004 answers a value never set with 403, which is no refusal.
    if (code === "0" || code === "" || (code === "403" && this.edition === kEditions["2004"])) return String(value ?? "");
    console.warn(`learning platform: ${this.edition.get}(${JSON.stringify(name)}) refused, error ${code}`);
    return null;
  }

  set(name, value) {
    if (this.connected) this.call(this.edition.set, name, String(value));
  }

  commit() {
    if (this.connected) this.call(this.edition.commit, "");
  }

  // Starts the attempt; returns the session kept in the suspend data, or null. `names` are those
  // the kept session refers to (`sessionNames`).
  start(names) {
    this.names = names;
    const initialized = (() => {
      try {
        const result = this.api[this.edition.initialize]("");
        return result === "true" || result === true;
      } catch {
        return false;
      }
    })();
    // A reload in the package (a language chosen) finds the attempt it left open.
    const reloaded = readStored(kStartKey);
    writeStored(kStartKey, null);
    this.connected = initialized || (reloaded !== null && this.errorCode() === this.edition.alreadyInitialized);
    if (!this.connected) {
      console.warn(`learning platform: ${this.edition.initialize} refused, error ${this.errorCode()}; the lesson goes on unrecorded`);
      return null;
    }
    if (!initialized) this.startedAt = this.readyAt = Number(reloaded) || this.startedAt;
    // A mastery score the platform sets (a teacher may change it there) goes before the package's.
    const mastery = this.get(this.edition.masteryScore) ?? "";
    if (mastery !== "" && Number.isFinite(Number(mastery))) this.mastery = Number(mastery) * this.edition.masteryScale;
    const status = this.get(this.edition.status) ?? "";
    if (!this.edition.done.includes(status)) this.set(this.edition.status, "incomplete");
    const suspended = this.get("cmi.suspend_data");
    const session = suspended ? decodeSession(suspended, names) : null;
    this.set(this.edition.exit, "suspend");
    addEventListener("pagehide", () => this.end());
    return session;
  }

  // The exercise to report; `watch` of the recorded exercise calls back here.
  watch(exercise) {
    this.exercise = exercise;
  }

  // Sees each input as it runs: answers are counted on replays too, and reported when live.
  seeInput(input, { live, pick, finished }) {
    if (pick && !this.firstPicks.has(pick.problem)) this.firstPicks.set(pick.problem, pick.right);
    const ends = finished && !this.finished;
    this.finished ||= finished;
    if (!live || !this.connected) return;
    const now = Date.now();
    if (pick) this.report(pick, now);
    else if (input[0] === "load" || input[0] === "pressDefault" || (input[0] === "click" && input[1].startsWith("btn"))) this.readyAt = now;
    // A drag's moves, one a frame, are kept with its lift, or when the page is left.
    if (input[0] !== "pointerMove") this.keepPlace();
    if (ends) this.finish();
    // A problem ends with its right answer, a story with its check.
    if (ends || pick?.right || pick?.kind === "check") this.commit();
  }

  report(pick, now) {
    const { edition } = this;
    const n = Number(this.get("cmi.interactions._count") ?? 0);
    const field = (name, value) => this.set(`cmi.interactions.${n}.${name}`, value);
    // A story's sketch is answered in words of shape, which the platform keeps as they are.
    const drawn = pick.kind === "check";
    field("id", drawn ? `story-${pick.problem}` : `problem-${pick.problem}`);
    field("type", drawn ? edition.drawnType : "choice");
    if (edition.timeField === "timestamp") field("description", pick.story);
    field(edition.timeField, edition.time(new Date(now)));
    field(edition.response, drawn ? wordsUpTo(pick.sketch, edition.longestResponse) : pick.curve);
    if (!drawn) field("correct_responses.0.pattern", "a");
    field("result", pick.right ? "correct" : edition.wrong);
    field("latency", edition.duration(now - this.readyAt));
    this.readyAt = now;
  }

  // The place for a relaunch, while it fits what the platform keeps.
  keepPlace() {
    const text = encodeSession(this.exercise.keptPlace, this.names);
    if (text.length <= this.edition.suspendLimit) this.set("cmi.suspend_data", text);
    else console.warn(`learning platform: the place (${text.length} characters) is more than the platform keeps`);
  }

  // The share of problems right at the first pick, 0 to 100.
  score() {
    const firsts = [...this.firstPicks.values()];
    return Math.round((100 * firsts.filter(Boolean).length) / firsts.length);
  }

  finish() {
    const { edition } = this;
    const score = this.score();
    const passed = score >= this.mastery;
    this.set(`${edition.score}.min`, 0);
    this.set(`${edition.score}.max`, 100);
    this.set(`${edition.score}.raw`, score);
    if (edition === kEditions["2004"]) {
      this.set("cmi.score.scaled", score / 100);
      this.set("cmi.completion_status", "completed");
      this.set("cmi.success_status", passed ? "passed" : "failed");
    } else {
      this.set("cmi.core.lesson_status", passed ? "passed" : "failed");
    }
    this.set(edition.exit, edition.normalExit);
  }

  // The page reloads at once in another language: the attempt stays open for it.
  keepOpenForReload() {
    this.keepOpen = true;
    writeStored(kStartKey, String(this.startedAt));
  }

  // The page is left: the time spent, and the attempt closed unless the page comes back at once.
  end() {
    if (!this.connected) return;
    this.keepPlace();
    this.set(this.edition.sessionTime, this.edition.duration(Date.now() - this.startedAt));
    this.set(this.edition.exit, this.finished ? this.edition.normalExit : "suspend");
    this.commit();
    if (!this.keepOpen) this.call(this.edition.terminate, "");
    this.connected = false;
  }
}
