// One DOM element per control of a form the engine describes, and the copy of a control's state
// onto it. Every text is DOM text: number labels and buttons are <button>s, the options radio
// buttons, the messages live regions, the vertical caption a picture that reads as its word.
import { renderCaption } from "./graph-labels.js";

// The installed faces the forms name, and the web faces that stand for them.
const kWebFaces = {
  "Liberation Sans": '"Curvata Sans", "Liberation Sans", Arial, sans-serif',
  Caladea: '"Caladea", Cambria, serif',
};

function fontOf(font) {
  const family = kWebFaces[font.family] ?? `"${font.family}", sans-serif`;
  return `${font.italic ? "italic " : ""}${font.bold ? "bold " : ""}${font.px}px ${family}`;
}

// A box fitted to its one line, or a centred word wider than its box ("nein" under a number),
// stays centred where its box is.
const growsCentered = (spec) =>
  !spec.wordWrap && spec.align === "center" && (spec.autoSize || (spec.kind === "label" && spec.press !== "number"));

function styleBox(element, spec, form) {
  const s = element.style;
  s.font = fontOf(spec.font);
  if (spec.font.underline) s.textDecoration = "underline";
  if (spec.color) s.color = spec.color;
  if (spec.autoSize && !spec.wordWrap) {
    s.width = "max-content";
  } else if (spec.autoSize) {
    // Fitted to its text: at least its box, widened to a line wider than the box, never past
    // the window's right edge.
    s.minWidth = `${spec.width}px`;
    s.width = "max-content";
  } else if (growsCentered(spec)) {
    s.minWidth = `${spec.width}px`;
    s.width = "max-content";
    s.minHeight = `${spec.height}px`;
  } else {
    s.width = `${spec.width}px`;
    s.minHeight = `${spec.height}px`;
  }
  if (!spec.autoSize && spec.kind !== "label") s.height = `${spec.height}px`;
  element.classList.add("control");
  element.classList.toggle("wrap", spec.wordWrap);
  element.classList.toggle("center", spec.align === "center");
  element.classList.toggle("opaque", !spec.transparent);
  element.dataset.maxWidth = String(form.clientWidth);
}

function placeBox(element, spec, left, top) {
  element.style.left = growsCentered(spec) ? `${left + spec.width / 2}px` : `${left}px`;
  element.style.top = `${top}px`;
  if (growsCentered(spec)) element.style.transform = "translateX(-50%)";
  if (spec.autoSize && spec.wordWrap) element.style.maxWidth = `${element.dataset.maxWidth - left}px`;
}

function createLabel(spec, describedBy) {
  if (spec.press === "number") {
    const button = document.createElement("button");
    button.type = "button";
    button.className = "number";
    button.textContent = spec.caption;
    if (spec.onGraph) {
      // The same numbers stand under the graph: a screen reader and Tab meet them there only.
      button.classList.add("on-graph");
      button.setAttribute("aria-hidden", "true");
      button.tabIndex = -1;
    } else {
      button.setAttribute("aria-describedby", describedBy);
    }
    return button;
  }
  const label = document.createElement("div");
  label.className = "label";
  if (spec.announced && !spec.placeholder) {
    label.setAttribute("role", "status");
    label.setAttribute("aria-atomic", "true");
  }
  return label;
}

function createOption(spec) {
  const option = document.createElement("label");
  option.className = "option";
  const input = document.createElement("input");
  input.type = "radio";
  input.name = spec.name;
  const text = document.createElement("span");
  text.textContent = spec.caption;
  option.append(input, text);
  return option;
}

function createButton(spec) {
  const button = document.createElement("button");
  button.type = "button";
  button.className = "button";
  button.textContent = spec.caption;
  return button;
}

function createPicture() {
  const picture = document.createElement("div");
  picture.className = "caption-picture";
  picture.setAttribute("role", "img");
  return picture;
}

// The hidden texts that number labels point to as their descriptions ("Graph 1", "Part 2: …"),
// which the view changes with each graph drawn.
export function createDescriptions(controls, idPrefix) {
  const holder = document.createElement("div");
  holder.hidden = true;
  controls.forEach((spec, i) => {
    if (!spec.description) return;
    const text = document.createElement("span");
    text.id = `${idPrefix}-description-${i}`;
    text.textContent = spec.description;
    holder.append(text);
  });
  return holder;
}

const isLive = (element) => element.getAttribute("role") === "status";

export function createControl(spec, i, form, idPrefix) {
  const creators = {
    label: () => createLabel(spec, `${idPrefix}-description-${i}`),
    button: () => createButton(spec),
    option: () => createOption(spec),
    picture: () => createPicture(),
  };
  const element = creators[spec.kind]();
  element.id = `${idPrefix}-${spec.name}-${spec.index}`;
  element.dataset.name = spec.name;
  element.dataset.index = String(spec.index);
  // One of a row of three: its column where the window is narrow.
  if (spec.kind === "label" && spec.index > 0) element.dataset.column = String(spec.index);
  styleBox(element, spec, form);
  if (spec.kind === "picture") element.style.height = `${spec.height}px`;
  element.hidden = true;
  return element;
}

// A window's client area that shows its form as the form data has it: each control in its place
// with its caption, named by the control's name (welcome and About).
export function createStaticClient(form) {
  const client = document.createElement("div");
  client.className = "client";
  client.style.width = `${form.clientWidth}px`;
  client.style.height = `${form.clientHeight}px`;
  const elements = [...form.controls]
    .sort((a, b) => a.readingRank - b.readingRank)
    .map((spec) => {
      const element = spec.kind === "button" ? createButton(spec) : document.createElement("p");
      if (spec.kind !== "button") {
        element.className = "label";
        element.textContent = spec.caption;
      }
      element.id = spec.name;
      styleBox(element, spec, form);
      placeBox(element, spec, spec.left, spec.top);
      return element;
    });
  client.append(...elements);
  return client;
}

const kStateFields = ["text", "visible", "enabled", "border", "left", "top", "description", "reach"];

// Copies one control's state onto its element; `was` is the state copied last time, and a
// control whose state stayed is left alone.
export function renderControl(element, spec, state, was, view) {
  if (spec.kind === "picture") renderCaption(element, spec, view);
  if (kStateFields.every((field) => was[field] === state[field])) return;
  if (was.left !== state.left || was.top !== state.top) placeBox(element, spec, state.left, state.top);
  // The message wraps before the control shown nearest to its right.
  if (state.reach && (was.reach !== state.reach || was.left !== state.left)) {
    element.style.maxWidth = `${state.reach - state.left}px`;
    element.classList.add("wrap");
  }
  const describedBy = element.getAttribute("aria-describedby");
  if (describedBy && was.description !== state.description) document.getElementById(describedBy).textContent = state.description;
  if (spec.kind === "picture") {
    // Its letters follow the view's caption lines.
  } else if (isLive(element)) {
    // A live region stays in place; it shows its text only while visible, so that showing it
    // again is new text that a screen reader reads.
    const text = state.visible ? state.text : "";
    if (element.textContent !== text) element.textContent = text;
    element.classList.toggle("silent", !state.visible);
    element.hidden = false;
  } else if (spec.kind === "option") {
    element.lastChild.textContent = state.text;
  } else if (was.text !== state.text) {
    element.textContent = state.text;
  }
  if (!isLive(element)) element.hidden = !state.visible;
  element.classList.toggle("framed", state.border);
  if (spec.kind === "label" && spec.press !== "number") element.classList.toggle("disabled", !state.enabled);
  else if (spec.kind === "option") element.firstChild.disabled = !state.enabled;
  else if (spec.kind !== "picture") element.disabled = !state.enabled;
}
