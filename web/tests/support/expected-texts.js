// What the student should read, from sources independent of the page: the lesson's texts as the
// program's description words them, and the twenty problems from the desktop tests' own table
// (tests/exercise/problem_table.h), which the engine's tests check the engine against.
import { readFileSync } from "node:fs";
import path from "node:path";
import { kRepoDir } from "./browser.js";

export const kLesson = {
  introCaption: "Curvata -- Introduction",
  practiceCaption: "Curvata -- Practice Problems",
  firstGraph: "Here is a graph showing the height of something over a certain period of time.\n" +
    "Does the graph show something getting taller or getting shorter?",
  taller: "Right. The height gets bigger over time.",
  shorter: "Read from left to right. The height gets bigger.",
  question1: "Which of the three graphs shows something getting shorter?\n" +
    "Click on the number of the correct graph, or type it.",
  question1Wrong: "That graph doesn't show the height getting smaller.",
  question1Right: "Right. It shows the height getting smaller.",
  question2: "Which graph shows the height staying the same?",
  question2Wrong: { 1: "That graph shows the height getting smaller.", 2: "That graph shows the height getting bigger." },
  speedGraph: "Here is a graph showing the speed of a car over a certain period of time.",
  question3: "What part of the graph shows the car speeding up?",
  question4: "What part of the graph shows the car sitting still?",
  question5: "What part of the graph shows the car slowing down?",
  partWrong: { 1: "That part shows it slowing down.", 2: "That part shows it sitting still.", 3: "That part shows it speeding up." },
  question4Right: "Right. When the speed is zero, the car is sitting still.",
  end: "You have completed the introduction.\nClick Continue to start practice problems.",
  closing: {
    large: "Congratulations! You have completed this program.\nSelect from the menus at the top of the screen.",
    small: "Congratulations! You have completed this program.",
  },
};

// The graph frame of each layout in drawing units, and the units' size in CSS pixels
// (12660/850 twips across and 15 down in the small layout, at 15 twips a pixel).
export const kFrames = {
  large: { originX: 96, originY: 386, width: 568, height: 350, unitX: 1, unitY: 1 },
  small: { originX: 136, originY: 354, width: 568, height: 350, unitX: 12660 / 850 / 15, unitY: 1 },
};
export const kCurveColors = { 1: [255, 0, 0], 2: [0, 255, 0], 3: [0, 0, 255] };

const unquote = (literal) => (literal === "kDefault" ? null : JSON.parse(literal));

// The twenty problems: story, captions (null: "time" across, "speed" up), shapes, label anchors
// and the two messages of the wrong slots.
function readProblemTable() {
  const source = readFileSync(path.join(kRepoDir, "tests/exercise/problem_table.h"), "utf8");
  const str = String.raw`("(?:[^"\\]|\\.)*")`;
  const caption = String.raw`(kDefault|"[^"]*")`;
  const row = new RegExp(
    String.raw`\{${str},\s*// (\d+)\s*${caption}, ${caption},\s*\{(\d+), (\d+), (\d+)\},\s*` +
      String.raw`\{\{(\d+), (\d+)\}, \{(\d+), (\d+)\}, \{(\d+), (\d+)\}\},\s*` +
      String.raw`\{${str}, ${str}\},\s*\{${str}, ${str}\},\s*Special::(\w+)\}`, "g");
  const problems = {};
  for (const m of source.matchAll(row)) {
    const n = Number(m[2]);
    const numbers = m.slice(5, 14).map(Number);
    problems[n] = {
      number: n,
      story: JSON.parse(m[1]),
      across: unquote(m[3]) ?? "time",
      up: unquote(m[4]) ?? "speed",
      shapes: numbers.slice(0, 3),
      anchors: [0, 1, 2].map((k) => ({ x: numbers[3 + 2 * k], y: numbers[4 + 2 * k] })),
      messages: { 2: [JSON.parse(m[14]), JSON.parse(m[15])], 3: [JSON.parse(m[16]), JSON.parse(m[17])] },
    };
  }
  if (Object.keys(problems).length !== 20) throw new Error("problem_table.h: expected twenty problems");
  return problems;
}

export const kProblems = readProblemTable();
export const problemOfStory = (story) => Object.values(kProblems).find((p) => p.story === story);

// The message after a wrong pick of `number`, which stands for slot `slot` of the problem.
export const wrongMessage = (problem, slot, number) =>
  `Graph ${number}${problem.messages[slot][0]}\n${problem.messages[slot][1]}`;

// The welcome and About texts of the desktop program (src/shell/qt/product_texts.h).
export function readProductTexts() {
  const source = readFileSync(path.join(kRepoDir, "src/shell/qt/product_texts.h"), "utf8");
  const constant = (name) => {
    const m = source.match(new RegExp(String.raw`${name}\[\] =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);`));
    // Adjacent literals join; the escapes are those of C++ and JSON alike.
    return [...m[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((s) => JSON.parse(`"${s[1]}"`)).join("");
  };
  const number = (name) => Number(source.match(new RegExp(`${name} = (\\d+);`))[1]);
  return {
    notice: constant("kProductNotice").replaceAll("\r", "\n"),
    contact: constant("kContactLine"),
    history: constant("kHistoryNote"),
    thanks: constant("kThanksNote"),
    version: `This is version ${number("kVersionMajor")}.${number("kVersionMinor")}`,
  };
}
