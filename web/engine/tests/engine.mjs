// Loads the engine module the build made, and helpers to read its view and canvas.
import { fileURLToPath } from "node:url";

const defaultEngine = fileURLToPath(new URL("../../../build-web/engine/module/curvata.js", import.meta.url));
const { default: createCurvata } = await import(process.env.CURVATA_ENGINE ?? defaultEngine);
export const Module = await createCurvata();

// The caption face's advances as the page would pass them: narrow "i", wide "m".
export const captionAdvances = Array.from({ length: 95 }, (_, i) => ({ m: 14, i: 4 })[String.fromCharCode(32 + i)] ?? 9);
export const advanceOf = (c) => captionAdvances[c.charCodeAt(0) - 32];

export function makeExercise({ layout = "large", seed = 1, ratio = 1 } = {}) {
  return new Module.Exercise(layout, seed, ratio, Float64Array.from(captionAdvances));
}

// A control's state by name and index, as the form lists them.
export function controlOf(exercise, view, name, index = 0) {
  const at = exercise.form().controls.findIndex((c) => c.name === name && c.index === index);
  if (at < 0) throw new Error(`no control ${name}(${index})`);
  return view.controls[at];
}

export function visibleTexts(exercise, view) {
  const form = exercise.form();
  const shown = {};
  view.controls.forEach((c, i) => {
    if (c.visible && form.controls[i].kind !== "picture") shown[`${form.controls[i].name}(${form.controls[i].index})`] = c.text;
  });
  return shown;
}

// RGBA of the device pixel under a point given in CSS pixels.
export function pixelAt(exercise, x, y, ratio = 1) {
  const pixels = exercise.canvasPixels();
  const at = (Math.floor(y * ratio) * exercise.canvasWidth() + Math.floor(x * ratio)) * 4;
  return Array.from(pixels.subarray(at, at + 4));
}

export const rgba = { red: [255, 0, 0, 255], green: [0, 255, 0, 255], blue: [0, 0, 255, 255], white: [255, 255, 255, 255] };
export const digitKey = (n) => "0".charCodeAt(0) + n;
