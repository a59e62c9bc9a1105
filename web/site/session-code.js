// A recorded session in few characters, for a learning platform's suspend data, which SCORM 1.2
// holds to 4,096: "1~layout~seed~problems~inputs", the seed in base 36 and each input in one to
// a few characters. Clicks name their control by its place among the form's names; a pointer
// drawing a sketch gives its place to a tenth of a CSS pixel, and its moves of whole pixels go
// in a run of two characters each: "m" and, for each move, its steps across and down from -18
// to 17 pixels, each as one base-36 digit of the step + 18, then ".".

const kVersion = "1";

// The form's control names, each once, in the form's order.
export const clickNames = (form) => [...new Set(form.controls.map((control) => control.name))];

// A pointer's place, to a tenth of a CSS pixel, in base 36.
const at = (px) => Math.round(px * 10).toString(36);
const place = (text) => parseInt(text, 36) / 10;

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
    case "pointerDown": return `Q${at(args[0])}.${at(args[1])}.`;
    case "pointerMove": return `M${at(args[0])}.${at(args[1])}.`;
    case "pointerUp": return "R";
    case "pen": return `A${args[0]}`;
    default: throw new RangeError(`${method} is no input`);
  }
}

const kStepOffset = 18;
const isPointer = (method) => method === "pointerDown" || method === "pointerMove";

// Two characters for a move from a place in whole pixels to one a short step away; "" for any other.
function shortStep([method, x, y], last) {
  if (method !== "pointerMove" || last === null || !last.every(Number.isInteger)) return "";
  const steps = [x - last[0], y - last[1]];
  const fits = (d) => Number.isInteger(d) && d >= -kStepOffset && d < 36 - kStepOffset;
  return steps.every(fits) ? steps.map((d) => (d + kStepOffset).toString(36)).join("") : "";
}

export function encodeSession({ layout, seed, problems, inputs }, names) {
  let coded = "";
  let last = null;  // the pointer's last place
  let inRun = false;
  for (const input of inputs) {
    const step = shortStep(input, last);
    if (step !== "") coded = inRun ? `${coded.slice(0, -1)}${step}.` : `${coded}m${step}.`;
    else coded += encodeInput(input, names);
    inRun = step !== "";
    if (isPointer(input[0])) last = [input[1], input[2]];
  }
  return [kVersion, layout, seed.toString(36), problems.join(","), coded].join("~");
}

// The session `text` holds, or null when it holds none.
export function decodeSession(text, names) {
  const parts = typeof text === "string" ? text.split("~") : [];
  if (parts.length !== 5 || parts[0] !== kVersion || !/^[a-z]+$/.test(parts[1]) || !/^[0-9a-z]{1,7}$/.test(parts[2])) {
    return null;
  }
  const [, layout, seed, problems, coded] = parts;
  const inputs = [];
  let last = null;
  const pattern = /L(\d)|U|D|(\d)|K([0-9a-z]+)\.|C([0-9a-z]+)\.([0-9a-z])|([QM])(-?[0-9a-z]+)\.(-?[0-9a-z]+)\.|R|A(\d)|m((?:[0-9a-z]{2})+)\./y;
  while (pattern.lastIndex < coded.length) {
    const match = pattern.exec(coded);
    if (!match) return null;
    const [token, mode, digit, key, name, index, pointer, x, y, pen, run] = match;
    if (run !== undefined) {
      if (last === null) return null;
      for (let i = 0; i < run.length; i += 2) {
        last = [last[0] + parseInt(run[i], 36) - kStepOffset, last[1] + parseInt(run[i + 1], 36) - kStepOffset];
        inputs.push(["pointerMove", ...last]);
      }
    } else if (mode !== undefined) inputs.push(["load", Number(mode)]);
    else if (token === "U") inputs.push(["unload"]);
    else if (token === "D") inputs.push(["pressDefault"]);
    else if (token === "R") inputs.push(["pointerUp"]);
    else if (pointer !== undefined) {
      last = [place(x), place(y)];
      inputs.push([pointer === "Q" ? "pointerDown" : "pointerMove", ...last]);
    } else if (pen !== undefined) inputs.push(["pen", Number(pen)]);
    else if (digit !== undefined) inputs.push(["key", digit.charCodeAt(0)]);
    else if (key !== undefined) inputs.push(["key", parseInt(key, 36)]);
    else if (names[parseInt(name, 36)] !== undefined) inputs.push(["click", names[parseInt(name, 36)], parseInt(index, 36)]);
    else return null;
  }
  return { layout, seed: parseInt(seed, 36), problems: problems === "" ? [] : problems.split(",").map(Number), inputs };
}
