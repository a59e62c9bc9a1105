// The form the page builds: the control table in CSS pixels (15 twips each) for
// both layouts, with kinds, faces, colours and the number labels' descriptions.
import { test } from "node:test";
import assert from "node:assert/strict";

import { makeExercise } from "./engine.mjs";
import { lesson } from "./lesson.mjs";

const px = (twips) => twips / 15;

const layouts = [
  {
    layout: "large",
    client: [11475, 8625],
    boxes: { "btnContinue(0)": [7080, 7800, 1575, 390], "lblErrorMess(0)": [1440, 7800, 8535, 690], "lblAnsClick(2)": [6240, 7125, 375, 240] },
    errorMessage: { wordWrap: false, autoSize: false },
  },
  {
    layout: "small",
    client: [12660, 7320],
    boxes: { "btnContinue(0)": [8760, 6840, 1575, 390], "lblErrorMess(0)": [268, 6705, 4170, 300], "lblAnsClick(2)": [7080, 6765, 375, 240] },
    errorMessage: { wordWrap: true, autoSize: true },
  },
];

const key = (c) => `${c.name}(${c.index})`;

for (const { layout, client, boxes, errorMessage } of layouts) {
  test(`the ${layout} layout's form in CSS pixels`, () => {
    const form = makeExercise({ layout }).form();
    assert.deepEqual([form.clientWidth, form.clientHeight], client.map(px));
    const byKey = Object.fromEntries(form.controls.map((c) => [key(c), c]));
    for (const [name, [left, top, width, height]] of Object.entries(boxes)) {
      const c = byKey[name];
      assert.deepEqual([c.left, c.top, c.width, c.height], [left, top, width, height].map((t) => Math.round(px(t))), name);
    }
    assert.equal(byKey["lblErrorMess(0)"].wordWrap, errorMessage.wordWrap);
    assert.equal(byKey["lblErrorMess(0)"].autoSize, errorMessage.autoSize);
  });
}

test("every control of the table, in its order, with kind, face, colour, description and whether it is announced", () => {
  const form = makeExercise().form();
  assert.equal(form.controls.length, 41);
  const cases = [
    ["btnContinue", 0, { kind: "button", caption: "Continue", font: { family: "Liberation Sans", px: 15, bold: false, italic: false, underline: false }, color: null, description: "" }],
    ["btnTallerShorter", 1, { kind: "option", caption: "Shorter" }],
    ["picVaxis", 0, { kind: "picture", font: { family: "Liberation Sans", px: 16, bold: true, italic: false, underline: false } }],
    ["lblGRAnsClick", 1, { kind: "label", caption: "1", color: "#ff0000", transparent: true, description: "Graph 1" }],
    ["lblAnsClick", 2, { caption: "2", color: "#00ff00", transparent: false, align: "center", description: "Graph 2" }],
    ["lblAnsClick", 3, { color: "#0000ff", description: "Graph 3" }],
    ["lblIntAnsClick", 3, { color: "#000000", description: `Part 3: ${lesson.curveDescriptions.parts[3]}` }],
    ["lblIntGRAnsCk", 2, { description: `Part 2: ${lesson.curveDescriptions.parts[2]}` }],
    ["lblAnsClick", 0, { description: "", announced: false }],
    ["lblErrorMess", 0, { announced: true }],
    ["lblStoryIntro", 0, { announced: true }],
    ["lblRight", 1, { caption: "Right!", font: { family: "Liberation Sans", px: 15, bold: false, italic: false, underline: false }, announced: true }],
    ["lblStory", 0, { wordWrap: true, align: "center", font: { family: "Liberation Sans", px: 16, bold: false, italic: false, underline: false } }],
    ["lblWhichGraph", 0, { caption: "Which graph?", autoSize: true, align: "left", announced: false }],
    ["lblDrawPrompt", 0, { caption: "Draw the graph of the story.", autoSize: true, align: "left", announced: false }],
    ["btnCheck", 0, { kind: "button", caption: "Check", press: "button" }],
    ["btnClear", 0, { kind: "button", caption: "Clear", press: "button" }],
    ["btnNextStory", 0, { kind: "button", caption: "Next Story", press: "button" }],
    // The offer's caption names the graph it plays.
    ["btnWatch", 0, { kind: "button", caption: "", press: "button" }],
    ["btnWatchStory", 0, { kind: "button", caption: "Watch the story's graph", press: "button" }],
  ];
  for (const [name, index, expected] of cases) {
    const control = form.controls.find((c) => c.name === name && c.index === index);
    assert.ok(control, `${name}(${index})`);
    for (const [field, value] of Object.entries(expected)) assert.deepEqual(control[field], value, `${name}(${index}).${field}`);
  }
  const names = [...new Set(form.controls.map((c) => c.name))];
  assert.deepEqual(names, [
    "btnContinue", "btnTallerShorter", "picVaxis", "btnReviewMissed", "btnNextProblem", "lblIntGRAnsCk", "lblGRAnsClick",
    "lblIntAnsClick", "lblAnsClick", "lblNo", "lblRight", "lblStoryIntro", "lblStory", "lblErrorMess", "lblWhichGraph", "lblHaxis",
    "lblDrawPrompt", "btnClear", "btnCheck", "btnNextStory", "btnWatch", "btnWatchStory",
  ]);
});

// A narrow page keeps these with the graph and puts the rest under it.
test("the controls drawn over the graph lie above the story in both layouts, and the options are named by the question", () => {
  for (const layout of ["large", "small"]) {
    const controls = makeExercise({ layout }).form().controls;
    const onGraph = [...new Set(controls.filter((c) => c.onGraph).map((c) => c.name))].sort();
    assert.deepEqual(onGraph, ["lblGRAnsClick", "lblHaxis", "lblIntGRAnsCk", "picVaxis"], layout);
    const story = controls.find((c) => c.name === "lblStory");
    for (const c of controls.filter((c) => c.onGraph && !c.placeholder)) assert.ok(c.top + c.height <= story.top, `${key(c)} in ${layout}`);
    assert.deepEqual([...new Set(controls.filter((c) => c.namedBy).map((c) => `${c.name} by ${c.namedBy}`))], ["btnTallerShorter by lblStoryIntro"]);
  }
});
