// What the student should read, from the one fixture of every test (tests/data/lesson.json),
// written out from the program's description rather than from its code.
import { readFileSync } from "node:fs";
import path from "node:path";
import { kRepoDir } from "./browser.js";

const data = JSON.parse(readFileSync(path.join(kRepoDir, "tests/data/lesson.json"), "utf8"));
const intro = data.introduction;

export const kLesson = {
  introCaption: data.captions.introduction,
  practiceCaption: data.captions.practice,
  drawCaption: data.captions.draw,
  firstGraph: intro.firstGraph,
  taller: intro.taller,
  shorter: intro.shorter,
  question1: intro.questions[1],
  question1Wrong: intro.question1Wrong,
  question1Right: intro.question1Right,
  question2: intro.questions[2],
  question2Wrong: intro.question2Wrong,
  speedGraph: intro.speedGraph,
  question3: intro.questions[3],
  question4: intro.questions[4],
  question5: intro.questions[5],
  partWrong: intro.partWrong,
  question4Right: intro.question4Right,
  end: intro.end,
  closing: data.closing,
};

// The product's name and the welcome window's caption.
export const kProduct = { name: data.product.name, welcomeCaption: data.product.welcomeCaption };

// The graph frame of each layout in drawing units, and the units' size in CSS pixels
// (12660/850 twips across and 15 down in the small layout, at 15 twips a pixel).
export const kFrames = {
  large: { ...data.frames.large, unitX: 1, unitY: 1 },
  small: { ...data.frames.small, unitX: 12660 / 850 / 15, unitY: 1 },
};
export const kCurveColors = { 1: [255, 0, 0], 2: [0, 255, 0], 3: [0, 0, 255] };

// The twenty problems: story, captions (null: "time" across, "speed" up, as a practice leaves
// them), shapes, label anchors and the two messages of the wrong slots.
export const kProblems = Object.fromEntries(data.problems.map((p) => [p.number, {
  number: p.number,
  story: p.story,
  across: p.across ?? data.defaultCaptions.across,
  up: p.up ?? data.defaultCaptions.up,
  shapes: p.shapes,
  anchors: p.anchors.map(([x, y]) => ({ x, y })),
  messages: p.messages,
}]));
// What a screen reader says of a curve's shape; of number n's label when it names a graph of the
// shape; of part n of the introduction's speed graph.
export const shapeDescription = (shape) => data.curveDescriptions.shapes[shape];
export const graphDescription = (n, shape) => data.curveDescriptions.graphs[n] + shapeDescription(shape);
export const partDescription = (n) => `Part ${n}: ${data.curveDescriptions.parts[n]}`;

export const problemOfStory = (story) => Object.values(kProblems).find((p) => p.story === story);

// The message after a wrong pick of `number`, which stands for slot `slot` of the problem.
export const wrongMessage = (problem, slot, number) =>
  `Graph ${number}${problem.messages[slot][0]}\n${problem.messages[slot][1]}`;

// The welcome and About texts; the version is the project's, which the test command passes on.
export function readProductTexts() {
  const p = data.product;
  return {
    notice: p.notice,
    contact: p.contact,
    history: p.history,
    thanks: p.thanks,
    pageThanks: p.pageThanks,
    chooseMenu: p.chooseMenu,
    version: p.versionLine + (process.env.CURVATA_VERSION ?? ""),
  };
}

// Every text of the program a student reads, for the check that the site holds none of them.
export function programTexts() {
  const texts = [];
  const walk = (value) => {
    if (typeof value === "string") texts.push(value);
    else if (value && typeof value === "object") Object.values(value).forEach(walk);
  };
  walk({ ...data, "//": null });
  return texts;
}
