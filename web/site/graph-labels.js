// What is written on the graph: its captions and the numbers by its curves. Where the graph is
// scaled down (a narrow window), they keep a size a student can read, each grown about its own
// middle so that a number stays by the curve it names.

const kLeastCssPx = 12;

// Their font size, in the form's px, at the graph's scale.
const fontPx = (spec, scale) => Math.max(spec.font.px, scale < 1 ? kLeastCssPx / scale : 0);

// A line of text, in the form's px, as the browser sets it (line-height: normal).
const lineOf = (px) => px * 1.15;

// Sizes the captions and numbers for the graph's scale; returns how far down, in the form's px,
// they reach, which a grown axis caption may take past the graph's own bottom.
export function fitGraphLabels(elements, specs, scale) {
  let bottom = 0;
  specs.forEach((spec, i) => {
    const element = elements[i];
    if (spec.kind === "picture") {
      // Placed anew only at a new scale: the view placed them at this one.
      if ((element.dataset.scale ?? "1") === String(scale)) return;
      element.dataset.scale = String(scale);
      placeLetters(element, spec);
      return;
    }
    const px = fontPx(spec, scale);
    element.style.fontSize = `${px}px`;
    // A number grows up as much as down, about its place by the curve.
    const grown = lineOf(px) - lineOf(spec.font.px);
    element.style.translate = spec.press === "number" && grown > 0 ? `0 ${-grown / 2}px` : "";
    bottom = Math.max(bottom, spec.top + Math.max(spec.height, spec.press === "number" ? 0 : Math.ceil(lineOf(px))));
  });
  return bottom;
}

// The vertical caption: one absolutely placed line per printed letter, so that the lines keep
// the desktop's line height whatever the browser rounds a line box to.
export function renderCaption(picture, spec, view) {
  const lines = JSON.stringify(view.captionLines);
  if (picture.dataset.lines === lines) return;
  picture.dataset.lines = lines;
  picture.setAttribute("aria-label", view.verticalWord);
  placeLetters(picture, spec);
}

// At the form's size, each letter where the engine prints it. Grown, the letters spread about
// the column's middle; a word too long to stand letter under letter on the axis at that size
// reads upward, as axis captions often do.
function placeLetters(picture, spec) {
  const lines = JSON.parse(picture.dataset.lines ?? "[]");
  const px = fontPx(spec, Number(picture.dataset.scale ?? 1));
  const spread = px / spec.font.px;
  const step = lines.length > 1 ? lines[1].y - lines[0].y : lineOf(spec.font.px);
  const letter = (text) => {
    const span = document.createElement("span");
    span.setAttribute("aria-hidden", "true");
    span.textContent = text;
    return span;
  };
  // Its box widens about its middle to hold the grown letters.
  const width = Math.max(spec.width, Math.ceil(lineOf(px)));
  picture.style.width = `${width}px`;
  picture.style.translate = width > spec.width ? `${(spec.width - width) / 2}px 0` : "";
  const upward = spread > 1 && lines.length * step * spread > spec.height;
  picture.classList.toggle("upward", upward);
  if (upward) {
    const word = letter(lines.map((line) => line.text).join(""));
    word.style.fontSize = `${px}px`;
    picture.replaceChildren(word);
    return;
  }
  const middle = lines.reduce((sum, line) => sum + line.y, 0) / Math.max(1, lines.length);
  picture.replaceChildren(...lines.map((line) => {
    const span = letter(line.text);
    if (spread > 1) {
      span.classList.add("grown");
      span.style.fontSize = `${px}px`;
      span.style.top = `${middle + (line.y - middle) * spread + (step - lineOf(px)) / 2}px`;
    } else {
      span.style.left = `${line.x}px`;
      span.style.top = `${line.y}px`;
    }
    return span;
  }));
}
