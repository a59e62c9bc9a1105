// The page in the student's language: chosen by ?lang=, by the browser's languages or by the
// language menu, which the page remembers. Every text comes from po/LANG.po: the menus, the
// welcome window, the exercise window's captions, stories and messages, the page's lang attribute.
// In every language and arrangement, each text of the exercise window lies wholly in its box.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite, waitUntilReady } from "./support/browser.js";
import { translator } from "./support/catalogue.js";
import { openProgram, readWindow, shownIndices } from "./support/exercise-page.js";
import { kLesson, kProblems, kProduct, readProductTexts } from "./support/expected-texts.js";
import { readTranslatedProblem } from "./support/problem-reading.js";
import { drawSketch } from "./support/sketching.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const withoutKey = (caption) => caption.replace(/&(.)/g, "$1");

// Each input with the lesson's text and the message it leaves.
const kIntroSteps = [
  [["click", "btnTallerShorter-1"], kLesson.firstGraph, kLesson.shorter],
  [["click", "btnTallerShorter-0"], kLesson.firstGraph, kLesson.taller],
  [["Enter"], kLesson.question1, ""],
  [["2"], kLesson.question1, kLesson.question1Wrong],
  [["1"], kLesson.question1, kLesson.question1Right],
  [["Enter"], kLesson.question2, ""],
  [["1"], kLesson.question2, kLesson.question2Wrong[1]],
  [["2"], kLesson.question2, kLesson.question2Wrong[2]],
  [["3"], kLesson.question2, ""],
  [["Enter"], kLesson.speedGraph, ""],
  [["Enter"], kLesson.question3, ""],
  [["1"], kLesson.question3, kLesson.partWrong[1]],
  [["3"], kLesson.question3, ""],
  [["Enter"], kLesson.question4, ""],
  [["3"], kLesson.question4, kLesson.partWrong[3]],
  [["2"], kLesson.question4, kLesson.question4Right],
  [["Enter"], kLesson.question5, ""],
  [["2"], kLesson.question5, kLesson.partWrong[2]],
  [["1"], kLesson.question5, kLesson.end],
];

for (const language of ["es", "de"]) {
  describe(`the page in ${language}`, () => {
    const tr = translator(language);
    let page;
    before(async () => (page = await openPage(site, { screen: kScreens.large, address: `?lang=${language}&seed=7` })));
    after(() => assert.deepEqual(page.errors, []));

    test("the frame: the lang attribute, the menus, the welcome window and the language menu", async () => {
      assert.equal(await page.evaluate(() => document.documentElement.lang), language);
      assert.equal(await page.$eval("#mnuCurvata-button", (b) => b.textContent), withoutKey(tr("&Programs")));
      // The items as the opened menu shows them.
      await page.click("#mnuCurvata-button");
      const items = await page.$$eval("#mnuCurvata-menu [role=menuitem]", (all) => all.map((i) => i.textContent));
      await page.keyboard.press("Escape");
      assert.deepEqual(items, ["Curvata:  &Introduction", "Curvata:  &Practice Problems", "Curvata:  &Draw the Story", "About Curvata"].map((c) => withoutKey(tr(c))));
      assert.equal(await page.$eval("#welcome-caption", (c) => c.textContent), tr(kProduct.welcomeCaption));
      assert.equal(await page.$eval("#lblChooseMenu", (l) => l.textContent), tr(readProductTexts().chooseMenu));
      assert.equal(await page.$eval("#language", (menu) => menu.value), language);
    });

    test("the whole introduction, wrong picks and right ones, to the hand-over", async () => {
      await openProgram(page, "introduction");
      const message = (w) => (w.controls["lblErrorMess-0"].visible ? w.controls["lblErrorMess-0"].text : "");
      let w = await readWindow(page);
      assert.equal(w.caption, tr(kLesson.introCaption));
      assert.equal(w.controls["btnTallerShorter-0"].text, tr("Taller"));
      assert.equal(w.controls["btnTallerShorter-1"].text, tr("Shorter"));
      for (const [[input, control], lesson, said] of kIntroSteps) {
        if (input === "click") await page.click(`#exercise-${control}`);
        else await page.keyboard.press(input);
        w = await readWindow(page);
        assert.equal(w.controls["lblStoryIntro-0"].text, tr(lesson), `after ${input} ${control ?? ""}`);
        assert.equal(message(w), said === "" ? "" : tr(said), `after ${input} ${control ?? ""}`);
      }
      assert.equal(w.controls["btnContinue-0"].text, tr("Continue"));
      assert.equal(w.verticalWord, tr("speed"));
      assert.equal(w.graphName, tr("Graph of {up} against {across}", { up: tr("speed"), across: tr("time") }));
      await page.keyboard.press("Enter");
      w = await readWindow(page);
      assert.equal(w.caption, tr(kLesson.practiceCaption));
      assert.ok(Object.values(kProblems).some((p) => tr(p.story) === w.controls["lblStory-0"].text));
      await page.click("#exercise .close-box");
    });

    test("a practice problem: caption, story, question, a wrong pick's message and Right!", async () => {
      await openProgram(page, "practice");
      let w = await readWindow(page);
      assert.equal(w.caption, tr(kLesson.practiceCaption));
      assert.equal(w.controls["lblWhichGraph-0"].text, tr("Which graph?"));
      const { problem, slots } = readTranslatedProblem(w, tr);
      await page.keyboard.press(String(slots[2]));
      w = await readWindow(page);
      const [line1, line2] = problem.messages[2];
      assert.equal(w.controls["lblErrorMess-0"].text, tr(`Graph {number}${line1}\n${line2}`, { number: slots[2] }));
      assert.equal(w.controls[`lblNo-${slots[2]}`].text, tr("no"));
      await page.keyboard.press(String(slots[1]));
      w = await readWindow(page);
      assert.deepEqual(shownIndices(w, "lblRight"), [slots[1]]);
      assert.equal(w.controls[`lblRight-${slots[1]}`].text, tr("Right!"));
      assert.equal(w.controls["btnNextProblem-0"].text, tr("Next Problem"));
      assert.equal(w.graphName, tr("Graph of {up} against {across}", { up: tr(problem.up), across: tr(problem.across) }));
    });
  });
}

test("the browser's languages choose, and the language menu's choice is remembered and keeps the place", async () => {
  const page = await openPage(site, { screen: kScreens.large });
  const session = await page.createCDPSession();
  await session.send("Network.setUserAgentOverride", { userAgent: await page.browser().userAgent(), acceptLanguage: "fr-FR,de-DE" });
  await page.reload({ waitUntil: "load" });
  await waitUntilReady(page);
  const de = translator("de");
  assert.equal(await page.$eval("#welcome-caption", (c) => c.textContent), de(kProduct.welcomeCaption), "French is not there, German is");
  await openProgram(page, "introduction");
  await page.click("#exercise-btnTallerShorter-0");
  const before = (await readWindow(page)).controls["lblErrorMess-0"].text;
  assert.equal(before, de(kLesson.taller));
  await Promise.all([page.waitForNavigation({ waitUntil: "load" }), page.select("#language", "es")]);
  await waitUntilReady(page);
  await page.waitForSelector("#exercise canvas");
  const es = translator("es");
  assert.equal((await readWindow(page)).controls["lblErrorMess-0"].text, es(kLesson.taller), "the same step, in Spanish");
  // Remembered: a new visit to the bare address is in Spanish, whatever the browser prefers.
  await page.click("#exercise .close-box");
  await page.goto(site.server.url, { waitUntil: "load" });
  await waitUntilReady(page);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "es");
  assert.equal(await page.$eval("#welcome-caption", (c) => c.textContent), es(kProduct.welcomeCaption));
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});

// What of the exercise window's texts reaches out of its box or out of the window, or into
// another control's text or under a control that hides what lies beneath it (a button, an
// option, a framed message): the boxes of its words, so that neither a finger's wider target
// nor a blank hanging at a wrap counts. Two pixels in common are no collision, as on the desktop.
function findTextsOutOfPlace(page) {
  return page.evaluate(() => {
    const faults = [];
    const exercise = document.querySelector("#exercise");
    const client = exercise.querySelector(".client").getBoundingClientRect();
    const within = (box, outer) =>
      box.left >= outer.left - 0.5 && box.right <= outer.right + 0.5 && box.top >= outer.top - 0.5 && box.bottom <= outer.bottom + 0.5;
    const wordBoxes = (element) => {
      const boxes = [];
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        for (const word of node.data.matchAll(/\S+/g)) {
          const range = document.createRange();
          range.setStart(node, word.index);
          range.setEnd(node, word.index + word[0].length);
          boxes.push(...range.getClientRects());
        }
      }
      return boxes;
    };
    const check = (element, named, outer) => {
      const boxes = wordBoxes(element);
      if (boxes.some((box) => !within(box, element.getBoundingClientRect()))) faults.push(`${named} overflows its box`);
      if (outer && boxes.some((box) => !within(box, outer))) faults.push(`${named} lies outside the window`);
    };
    const shown = [];
    for (const element of exercise.querySelectorAll(".control")) {
      if (element.closest("[hidden]") || element.classList.contains("silent")) continue;
      if (getComputedStyle(element).display === "none") continue;
      const named = `${element.id} "${element.textContent}"`;
      check(element, named, client);
      const opaque = element.matches(".button, .option, .framed") ? element.getBoundingClientRect() : null;
      shown.push({ named, words: opaque && !element.matches(".framed") ? [opaque] : wordBoxes(element), opaque });
    }
    const collide = (a, b) =>
      Math.min(a.right, b.right) - Math.max(a.left, b.left) > 2 && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 2;
    for (const text of shown) {
      for (const other of shown) {
        if (other === text) continue;
        const into = text.words.find((box) => (other.opaque && collide(box, other.opaque)) || other.words.some((words) => collide(box, words)));
        if (into) faults.push(`${text.named} runs into ${other.named} at ${Math.round(into.left)}, ${Math.round(into.top)}`);
      }
    }
    const picture = exercise.querySelector(".caption-picture");
    for (const letter of picture?.querySelectorAll("span") ?? []) {
      if (!within(letter.getBoundingClientRect(), picture.getBoundingClientRect())) faults.push(`the vertical caption's "${letter.textContent}"`);
    }
    check(exercise.querySelector("#exercise-caption"), "the window's caption");
    return faults;
  });
}

const kArrangements = [
  { name: "large", screen: kScreens.large, ratio: 1 },
  { name: "small", screen: kScreens.small, ratio: 1 },
  // A Chromebook's screen less the browser's bars: the small layout, with room to its right.
  { name: "chromebook", screen: { width: 1366, height: 657 }, ratio: 1 },
  { name: "narrow", screen: { width: 390, height: 844, isMobile: true, hasTouch: true }, ratio: 3 },
];

describe("every text in its box", () => {
  for (const language of ["en", "es", "de"]) {
    for (const arrangement of kArrangements) {
      test(`${language}, ${arrangement.name}: a story to draw, its plain answers, its verdict and its sketch read out`, async () => {
        const tr = translator(language);
        const page = await openPage(site, { screen: arrangement.screen, deviceScaleFactor: arrangement.ratio, address: `?lang=${language}&seed=7#draw` });
        const layout = await page.evaluate(() => document.documentElement.dataset.layout);
        const check = async (when) => assert.deepEqual(await findTextsOutOfPlace(page), [], when);
        const message = async () => (await readWindow(page)).controls["lblErrorMess-0"].text;
        await check("the story");
        await page.keyboard.press("Enter");
        assert.equal(await message(), tr("Draw the graph first: press and drag from left to right."));
        await check("Check with nothing drawn");
        await drawSketch(page, layout, [[30, 50], [60, 50]]);
        await page.keyboard.press("Enter");
        assert.equal(await message(), tr("Your graph leaves out {part} of the time; the story goes on there. Draw that part too.",
          { part: tr("the beginning and the end") }));
        await check("a sketch of the middle only");
        await drawSketch(page, layout, [[0, 50], [20, 90], [40, 10], [60, 90], [80, 10], [100, 50]]);
        await page.keyboard.press("d");
        await check("the sketch read out");
        await page.keyboard.press("Enter");
        assert.notEqual(await message(), tr("Right!"));
        await check("the verdict on a wrong sketch");
        assert.deepEqual(page.errors, []);
        await page.browserContext().close();
      });

      test(`${language}, ${arrangement.name}: the introduction and a whole practice, both wrong picks of every problem, to the closing`, async () => {
        const tr = translator(language);
        const page = await openPage(site, { screen: arrangement.screen, deviceScaleFactor: arrangement.ratio, address: `?lang=${language}&seed=7` });
        const layout = await page.evaluate(() => document.documentElement.dataset.layout);
        const check = async (when) => assert.deepEqual(await findTextsOutOfPlace(page), [], when);
        await openProgram(page, "introduction");
        await check("the introduction's first step");
        for (const [[input, control]] of kIntroSteps) {
          if (input === "click") await page.click(`#exercise-${control}`);
          else await page.keyboard.press(input);
          await check(`the introduction after ${input} ${control ?? ""}`);
        }
        await page.keyboard.press("Enter");
        // Every problem missed twice in the first pass, then the review pass answered right.
        let w;
        for (const pass of ["first", "review"]) {
          for (let turn = 0; turn < 20; ++turn) {
            const { problem, slots } = readTranslatedProblem(await readWindow(page), tr, layout);
            await check(`problem ${problem.number} in the ${pass} pass`);
            for (const slot of pass === "first" ? [2, 3] : []) {
              await page.keyboard.press(String(slots[slot]));
              const [line1, line2] = problem.messages[slot];
              w = await readWindow(page);
              assert.equal(w.controls["lblErrorMess-0"].text, tr(`Graph {number}${line1}\n${line2}`, { number: slots[slot] }));
              assert.equal(w.controls[`lblNo-${slots[slot]}`].text, tr("no"));
              await check(`problem ${problem.number}, a wrong pick of its slot ${slot}`);
            }
            await page.keyboard.press(String(slots[1]));
            w = await readWindow(page);
            assert.equal(w.controls[`lblRight-${slots[1]}`].text, tr("Right!"));
            await check(`problem ${problem.number}, answered`);
            const next = turn < 19 ? "btnNextProblem" : pass === "first" ? "btnReviewMissed" : null;
            if (next === null) break;
            assert.equal(w.controls[`${next}-0`].text, tr(next === "btnNextProblem" ? "Next Problem" : "Review Missed Problems"));
            await page.keyboard.press("Enter");
          }
        }
        const closing = kLesson.closing[layout].split("\n").map((line) => tr(line)).join("\n");
        assert.equal(w.controls["lblErrorMess-0"].text, closing);
        assert.deepEqual(page.errors, []);
        await page.browserContext().close();
      });
    }
  }
});
