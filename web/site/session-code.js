// A student's place in few characters, for a learning platform's suspend data, which SCORM 1.2
// holds to 4,096: "2~layout~seed~problems~inputs", the seed in base 36 and each input in one to
// a few characters. Clicks name their control by its place among the form's names; a story's
// sketch is its heights, "S" and three base-36 digits for each place in hundredths of a
// percent ("-" where nothing is drawn), then "."; a checked story that has left the screen is
// its verdict, "V1" right or "V0" wrong. The pointer's and the pen's moves are never kept.
import { isSession } from "./recorded-exercise.js";

const kVersion = "2";
const kLayouts = new Set(["large", "small"]);
const kHeightDigits = 3;
const kHighest = 10000;  // the top of the graph, in hundredths of a percent

// The form's control names, each once, in the form's order.
export const clickNames = (form) => [...new Set(form.controls.map((control) => control.name))];

const heightCode = (h) => (h === null ? "-" : Math.round(h * 100).toString(36).padStart(kHeightDigits, "0"));

function encodeInput([method, ...args], names) {
  switch (method) {
    case "load": return `L${args[0]}`;
    case "unload": return "U";
    case "pressDefault": return "D";
    case "key": return args[0] >= 48 && args[0] <= 57 ? String.fromCharCode(args[0]) : `K${args[0].toString(36)}.`;
    case "click": {
      const at = names.indexOf(args[0]);
      if (at < 0 || !(args[1] >= 0 && args[1] < 36)) throw new RangeError(`no code for a click on ${args[0]}(${args[1]})`);
      return `C${at.toString(36)}.${args[1].toString(36)}`;
    }
    case "sketch": {
      const heights = args[0].slice(0, args[0].findLastIndex((h) => h !== null) + 1);
      return `S${heights.map(heightCode).join("")}.`;
    }
    case "verdict": return args[0] ? "V1" : "V0";
    default: throw new RangeError(`${method} is no input of a kept place`);
  }
}

export function encodeSession({ layout, seed, problems, inputs }, names) {
  const coded = inputs.map((input) => encodeInput(input, names)).join("");
  return [kVersion, layout, seed.toString(36), problems.join(","), coded].join("~");
}

function decodeHeights(text) {
  const heights = [];
  for (let i = 0; i < text.length;) {
    if (text[i] === "-") {
      heights.push(null);
      i += 1;
      continue;
    }
    const n = parseInt(text.slice(i, i + kHeightDigits), 36);
    if (n > kHighest) return null;
    heights.push(n / 100);
    i += kHeightDigits;
  }
  return heights;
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
  const pattern = /L([1-3])|U|D|(\d)|K([0-9a-z]+)\.|C([0-9a-z]+)\.([0-9a-z])|S((?:-|[0-9a-z]{3})*)\.|V([01])/y;
  while (pattern.lastIndex < coded.length) {
    const match = pattern.exec(coded);
    if (!match) return null;
    const [token, mode, digit, key, name, index, heights, verdict] = match;
    if (mode !== undefined) inputs.push(["load", Number(mode)]);
    else if (token === "U") inputs.push(["unload"]);
    else if (token === "D") inputs.push(["pressDefault"]);
    else if (digit !== undefined) inputs.push(["key", digit.charCodeAt(0)]);
    else if (key !== undefined) inputs.push(["key", parseInt(key, 36)]);
    else if (heights !== undefined) {
      const read = decodeHeights(heights);
      if (read === null) return null;
      inputs.push(["sketch", read]);
    } else if (verdict !== undefined) inputs.push(["verdict", verdict === "1"]);
    else if (names[parseInt(name, 36)] !== undefined) inputs.push(["click", names[parseInt(name, 36)], parseInt(index, 36)]);
    else return null;
  }
  const session = { layout, seed: parseInt(seed, 36), problems: problems === "" ? [] : problems.split(",").map(Number), inputs };
  return isSession(session) ? session : null;
}
