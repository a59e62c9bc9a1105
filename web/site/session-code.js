// A student's place in few characters, for a learning platform's suspend data, which SCORM 1.2
// holds to 4,096: "2~layout~seed~problems~inputs", the seed in base 36 and each input in one to
// a few characters: the letter the engine's list of inputs gives it, then its arguments, each as
// its kind is written. Clicks name their control by its place among the form's names; a story's
// sketch is its heights, "S" and three base-36 digits for each place in hundredths of a
// percent ("-" where nothing is drawn), then "."; a checked story that has left the screen is
// its verdict, "V1" right or "V0" wrong. The pointer's and the pen's moves are never kept.
import { isSession } from "./recorded-exercise.js";

const kVersion = "2";
const kLayouts = new Set(["large", "small"]);
const kHeightDigits = 3;
const kHighest = 10000;  // the top of the graph, in hundredths of a percent

// The names a kept place refers to: the form's controls, each once in the form's order (a click
// names its control by its place among them), and the engine's inputs (`inputs()`), each with
// the letter that writes it and the kinds of its arguments.
export const sessionNames = (engine) => ({
  controls: [...new Set(engine.form("large").controls.map((control) => control.name))],
  inputs: engine.inputs(),
});

const heightCode = (h) => (h === null ? "-" : Math.round(h * 100).toString(36).padStart(kHeightDigits, "0"));

function decodeHeights(text) {
  const heights = [];
  for (let i = 0; i < text.length;) {
    if (text[i] === "-") {
      heights.push(null);
      i += 1;
      continue;
    }
    const n = parseInt(text.slice(i, i + kHeightDigits), 36);
    if (n > kHighest) return undefined;
    heights.push(n / 100);
    i += kHeightDigits;
  }
  return heights;
}

// Each kind of argument as a kept place writes it after its input's letter: the pattern that
// finds it, how it is written and how read back (undefined: no argument a run could have made).
// A character code of a digit may stand alone for its whole input, as typed.
const kArguments = {
  program: { pattern: "([1-3])", write: String, read: Number },
  charCode: {
    pattern: "([0-9a-z]+)\\.",
    write: (code) => `${code.toString(36)}.`,
    read: (text) => parseInt(text, 36),
    alone: { pattern: "(\\d)", write: (code) => (code >= 48 && code <= 57 ? String.fromCharCode(code) : null), read: (text) => text.charCodeAt(0) },
  },
  control: {
    pattern: "([0-9a-z]+)\\.",
    write: (name, { controls }) => {
      const at = controls.indexOf(name);
      if (at < 0) throw new RangeError(`no code for a click on ${name}`);
      return `${at.toString(36)}.`;
    },
    read: (text, { controls }) => controls[parseInt(text, 36)],
  },
  index: {
    pattern: "([0-9a-z])",
    write: (index) => {
      if (!(index >= 0 && index < 36)) throw new RangeError(`no code for element ${index}`);
      return index.toString(36);
    },
    read: (text) => parseInt(text, 36),
  },
  heights: {
    pattern: "((?:-|[0-9a-z]{3})*)\\.",
    write: (heights) => `${heights.slice(0, heights.findLastIndex((h) => h !== null) + 1).map(heightCode).join("")}.`,
    read: decodeHeights,
  },
  right: { pattern: "([01])", write: (right) => (right ? "1" : "0"), read: (text) => text === "1" },
};

const keptInputs = ({ inputs }) => inputs.filter(({ letter }) => letter !== "");

function encodeInput([method, ...args], names) {
  const input = keptInputs(names).find(({ name }) => name === method);
  if (!input) throw new RangeError(`${method} is no input of a kept place`);
  const kinds = input.arguments.map((kind) => kArguments[kind]);
  const alone = kinds.length === 1 ? kinds[0].alone?.write(args[0]) : null;
  return alone ?? input.letter + kinds.map((kind, i) => kind.write(args[i], names)).join("");
}

export function encodeSession({ layout, seed, problems, inputs }, names) {
  const coded = inputs.map((input) => encodeInput(input, names)).join("");
  return [kVersion, layout, seed.toString(36), problems.join(","), coded].join("~");
}

// Each way an input can be written, as a pattern at a place of the code with the readers of its arguments.
function readings(names) {
  return keptInputs(names).flatMap(({ name, letter, arguments: kinds }) => {
    const parts = kinds.map((kind) => kArguments[kind]);
    const alone = parts.length === 1 && parts[0].alone ? [{ name, pattern: parts[0].alone.pattern, parts: [parts[0].alone] }] : [];
    return [{ name, pattern: letter + parts.map((part) => part.pattern).join(""), parts }, ...alone];
  }).map(({ name, pattern, parts }) => ({ name, pattern: new RegExp(pattern, "y"), parts }));
}

// The input written at `at`, with where the next begins; null where none is.
function readAt(coded, at, ways, names) {
  for (const { name, pattern, parts } of ways) {
    pattern.lastIndex = at;
    const match = pattern.exec(coded);
    if (match) return { input: [name, ...parts.map((part, i) => part.read(match[i + 1], names))], next: pattern.lastIndex };
  }
  return null;
}

// The session `text` holds, or null when it holds none a run could have made.
export function decodeSession(text, names) {
  const parts = typeof text === "string" ? text.split("~") : [];
  if (parts.length !== 5 || parts[0] !== kVersion || !kLayouts.has(parts[1]) || !/^[0-9a-z]{1,7}$/.test(parts[2]) ||
    !/^(\d+(,\d+)*)?$/.test(parts[3])) {
    return null;
  }
  const [, layout, seed, problems, coded] = parts;
  const inputs = [];
  const ways = readings(names);
  for (let at = 0; at < coded.length;) {
    const read = readAt(coded, at, ways, names);
    if (!read || read.input.includes(undefined)) return null;
    inputs.push(read.input);
    at = read.next;
  }
  const session = { layout, seed: parseInt(seed, 36), problems: problems === "" ? [] : problems.split(",").map(Number), inputs };
  return isSession(session) ? session : null;
}
