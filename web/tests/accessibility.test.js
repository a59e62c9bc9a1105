// What a screen reader gets from Chromium's accessibility tree: the menu, the windows, the
// graph and its vertical caption read as words, the number labels as buttons described as
// "Graph n" or "Part n", the options as radio buttons and the messages as live regions.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { liveTexts, nodesOf, readAccessibilityTree, spoken } from "./support/accessibility.js";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { clickControl, openProgram, readWindow } from "./support/exercise-page.js";
import { graphDescription, kLesson, kProduct, partDescription, shapeDescription } from "./support/expected-texts.js";
import { readProblem } from "./support/problem-reading.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

// lblErrorMess, lblStory, lblStoryIntro, and lblNo and lblRight 1 to 3.

describe("the accessibility tree", () => {
  let page;
  before(async () => (page = await openPage(site, { screen: kScreens.large })));
  after(() => assert.deepEqual(page.errors, []));

  test("the Programs menu is a menu button with the four commands", async () => {
    let tree = await readAccessibilityTree(page);
    assert.equal(nodesOf(tree, "button", "Programs").length, 1);
    await page.click("#mnuCurvata-button");
    tree = await readAccessibilityTree(page);
    const items = nodesOf(tree, "menuitem").map((node) => node.name.replace(/\s+/g, " "));
    assert.deepEqual(items, ["Curvata: Introduction", "Curvata: Practice Problems", "Curvata: Draw the Story", "About Curvata"]);
    await page.keyboard.press("Escape");
  });

  test("the introduction: graph, caption word, options, part numbers and live messages", async () => {
    await openProgram(page, "introduction");
    let tree = await readAccessibilityTree(page);
    assert.equal(nodesOf(tree, "image", "Graph of height against time").length, 1, "the graph");
    assert.equal(nodesOf(tree, "image", "Graph of height against time")[0].description, shapeDescription(11),
      "the first graph's one curve, the rising line, described by the graph itself");
    assert.equal(nodesOf(tree, "image", "height").length, 1, "the vertical caption reads as its word");
    assert.equal(nodesOf(tree, "group", kLesson.introCaption).length, 1, "the window's client area");
    assert.equal(nodesOf(tree, "radio", "Taller").length, 1);
    assert.equal(nodesOf(tree, "radio", "Shorter").length, 1);
    assert.deepEqual(nodesOf(tree, "radiogroup").map((node) => node.name), [spoken(kLesson.firstGraph)],
      "the options are one group, named by the question they answer");
    assert.equal(nodesOf(tree, "heading", kLesson.introCaption).length, 1, "the window's caption");
    assert.equal(nodesOf(tree, "status").length, 3 + 2 * 3, "every message label is a live region");
    assert.ok(liveTexts(tree).includes(spoken(kLesson.firstGraph)), "the lesson text is a live region");

    await clickControl(page, "btnTallerShorter", 0);
    tree = await readAccessibilityTree(page);
    assert.equal(nodesOf(tree, "radio", "Taller")[0].checked, "true");
    assert.ok(liveTexts(tree).includes(kLesson.taller), "the message is a live region");
    assert.equal(nodesOf(tree, "button", "Continue").length, 1);
    // The three height graphs: 1 the falling line (shape 13), 2 the rising one (11), 3 the level one (14).
    await page.keyboard.press("Enter");
    tree = await readAccessibilityTree(page);
    for (const [n, shape] of [[1, 13], [2, 11], [3, 14]]) {
      assert.equal(nodesOf(tree, "button", String(n))[0].description, graphDescription(n, shape));
    }
    // On to the speed graph's parts.
    await page.keyboard.press("1");
    await page.keyboard.press("Enter");
    await page.keyboard.press("3");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    tree = await readAccessibilityTree(page);
    assert.equal(nodesOf(tree, "image", "speed").length, 1);
    for (const n of [1, 2, 3]) {
      const numbers = nodesOf(tree, "button", String(n));
      assert.equal(numbers.length, 1, `part ${n} once, though it stands on the graph and under it`);
      assert.equal(numbers[0].description, partDescription(n));
    }
  });

  test("the practice: numbers described as graphs, the story and the wrong-pick message read out", async () => {
    await page.click("#exercise .close-box");
    await openProgram(page, "practice");
    let tree = await readAccessibilityTree(page);
    const { problem, slots } = readProblem(await readWindow(page), "large");
    for (const n of [1, 2, 3]) {
      const numbers = nodesOf(tree, "button", String(n));
      assert.equal(numbers.length, 1, `number ${n} once, though it stands on the graph and under it`);
      assert.equal(numbers[0].description, graphDescription(n, problem.shapes[slots.indexOf(n) - 1]), "its colour and its curve's shape");
    }
    const story = (await readWindow(page)).controls["lblStory-0"].text;
    assert.ok(liveTexts(tree).includes(story), "the story is a live region");
    assert.ok(nodesOf(tree, "image").some((node) => /^Graph of .+ against .+$/.test(node.name)));
    for (const n of [1, 2, 3]) await page.keyboard.press(String(n));
    tree = await readAccessibilityTree(page);
    assert.ok(liveTexts(tree).includes("Right!"), "Right! is read out");
    assert.ok(!liveTexts(tree).includes("no"), "the last pick's no is gone");
  });

  test("a number is offered as an answer only while a pick would be taken", async () => {
    await page.click("#exercise .close-box");
    await openProgram(page, "practice");
    const numbers = async () => (await readAccessibilityTree(page)).filter((node) => node.role === "button" && /^[123]$/.test(node.name));
    assert.ok((await numbers()).every((node) => node.disabled !== true), "while the problem waits");
    for (const n of [1, 2, 3]) await page.keyboard.press(String(n));
    assert.ok((await numbers()).length >= 3, "the numbers under the graph stay");
    assert.ok((await numbers()).every((node) => node.disabled === true), "after the right answer");
  });

  test("the About window is a modal dialog named by its caption", async () => {
    await page.click("#mnuCurvata-button");
    await page.click('#mnuCurvata-menu [data-command="about"]');
    const tree = await readAccessibilityTree(page);
    assert.equal(nodesOf(tree, "dialog", 'About "Curvata"').length, 1);
    assert.equal(nodesOf(tree, "StaticText", 'About "Curvata"').length, 1, "the caption is read once in the window");
    assert.equal(nodesOf(tree, "button", "OK").length, 1);
    await page.keyboard.press("Enter");
  });
});

test("the headings: the page's name first, then each window's caption", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  const headings = async () => (await readAccessibilityTree(page)).filter((node) => node.role === "heading").map((node) => node.name);
  assert.deepEqual(await headings(), [kProduct.name, kProduct.welcomeCaption]);
  const levels = await page.$$eval("h1, h2, h3, h4, h5, h6", (all) => all.map((h) => h.tagName));
  assert.deepEqual(levels, ["H1", "H2"]);
  await openProgram(page, "practice");
  assert.deepEqual(await headings(), [kProduct.name, kLesson.practiceCaption]);
  await page.browserContext().close();
});
