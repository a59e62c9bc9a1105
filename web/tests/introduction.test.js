// The whole introduction in the browser, in both layouts, with real mouse clicks and keys:
// every text, what shows and what stays hidden, where the focus goes, and the hand-over to the
// practice problems.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { clickControl, openProgram, readWindow, shownIndices } from "./support/exercise-page.js";
import { kLesson, kProblems } from "./support/expected-texts.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const message = (window) => {
  const label = window.controls["lblErrorMess-0"];
  return label.visible ? label.text : "";
};

// Inputs that must change nothing: a digit while no question waits, a letter, a zero.
async function expectIgnored(page, keys) {
  const before = await readWindow(page);
  for (const key of keys) await page.keyboard.press(key);
  assert.deepEqual(await readWindow(page), before, `keys ${keys.join(" ")} changed the window`);
}

for (const layout of ["large", "small"]) {
  describe(`the introduction, ${layout} layout`, () => {
    let page;
    before(async () => {
      page = await openPage(site, { screen: kScreens[layout] });
      await openProgram(page, "introduction");
    });
    after(() => assert.deepEqual(page.errors, []));

    test("the first graph asks taller or shorter and takes no number", async () => {
      const w = await readWindow(page);
      assert.equal(w.caption, kLesson.introCaption);
      assert.equal(w.controls["lblStoryIntro-0"].text, kLesson.firstGraph);
      assert.equal(w.controls["lblHaxis-0"].text, "time");
      assert.equal(w.verticalWord, "height");
      assert.equal(w.graphName, "Graph of height against time");
      assert.ok(w.controls["btnTallerShorter-0"].visible && w.controls["btnTallerShorter-1"].visible);
      assert.equal(w.controls["btnTallerShorter-0"].text, "Taller");
      assert.equal(w.controls["btnTallerShorter-1"].text, "Shorter");
      assert.ok(!w.controls["btnContinue-0"].visible);
      assert.ok(w.focusInside, "the window has the focus");
      await expectIgnored(page, ["1", "2", "3", "0", "4", "a", "Enter"]);
    });

    test("Shorter explains, Taller agrees and offers Continue with the focus", async () => {
      await clickControl(page, "btnTallerShorter", 1);
      let w = await readWindow(page);
      assert.equal(message(w), kLesson.shorter);
      assert.equal(w.controls["lblErrorMess-0"].framed, layout === "small");
      assert.ok(!w.controls["btnContinue-0"].visible);
      await clickControl(page, "btnTallerShorter", 0);
      w = await readWindow(page);
      assert.equal(message(w), kLesson.taller);
      assert.ok(w.controls["btnContinue-0"].visible && w.controls["btnContinue-0"].isDefault);
      assert.ok(w.controls["btnContinue-0"].focused, "Continue takes the focus when it appears");
    });

    test("question 1: three height graphs; wrong by key and by the number on the graph, right by key", async () => {
      await page.keyboard.press("Enter");
      let w = await readWindow(page);
      assert.equal(w.controls["lblStoryIntro-0"].text, kLesson.question1);
      assert.ok(!w.controls["btnTallerShorter-0"].visible && !w.controls["btnContinue-0"].visible);
      assert.deepEqual(shownIndices(w, "lblGRAnsClick"), [1, 2, 3]);
      assert.deepEqual(shownIndices(w, "lblAnsClick"), [1, 2, 3]);
      assert.equal(message(w), "");
      await page.keyboard.press("2");
      w = await readWindow(page);
      assert.equal(message(w), kLesson.question1Wrong);
      assert.deepEqual(shownIndices(w, "lblNo"), [2]);
      await clickControl(page, "lblGRAnsClick", 3);
      w = await readWindow(page);
      assert.deepEqual(shownIndices(w, "lblNo"), [3]);
      await page.keyboard.press("1");
      w = await readWindow(page);
      assert.equal(message(w), kLesson.question1Right);
      assert.deepEqual(shownIndices(w, "lblRight"), [1]);
      assert.deepEqual(shownIndices(w, "lblNo"), []);
      assert.ok(w.controls["btnContinue-0"].focused);
      await expectIgnored(page, ["2", "3"]);
    });

    test("question 2: the two wrong words, then Right! without a message", async () => {
      await clickControl(page, "btnContinue");
      let w = await readWindow(page);
      assert.equal(w.controls["lblStoryIntro-0"].text, kLesson.question2);
      assert.equal(message(w), "");
      assert.deepEqual(shownIndices(w, "lblRight"), []);
      for (const n of [1, 2]) {
        await clickControl(page, "lblAnsClick", n);
        w = await readWindow(page);
        assert.equal(message(w), kLesson.question2Wrong[n]);
        assert.deepEqual(shownIndices(w, "lblNo"), [n]);
      }
      await page.keyboard.press("3");
      w = await readWindow(page);
      assert.deepEqual(shownIndices(w, "lblRight"), [3]);
      assert.equal(message(w), "");
    });

    test("the speed graph takes no number until its first question", async () => {
      await page.keyboard.press("Enter");
      const w = await readWindow(page);
      assert.equal(w.controls["lblStoryIntro-0"].text, kLesson.speedGraph);
      assert.equal(w.verticalWord, "speed");
      assert.equal(w.graphName, "Graph of speed against time");
      assert.deepEqual(shownIndices(w, "lblGRAnsClick"), []);
      assert.deepEqual(shownIndices(w, "lblAnsClick"), []);
      assert.ok(w.controls["btnContinue-0"].visible);
      await expectIgnored(page, ["1", "2", "3"]);
    });

    // Each question: the wrong parts to pick (key or click on the graph or under it), then the right one.
    const kParts = [
      { text: kLesson.question3, wrong: [["click", "lblIntGRAnsCk", 1], ["key", 2]], right: 3, after: "" },
      { text: kLesson.question4, wrong: [["key", 1], ["click", "lblIntAnsClick", 3]], right: 2, after: kLesson.question4Right },
      { text: kLesson.question5, wrong: [["key", 3], ["click", "lblIntGRAnsCk", 2]], right: 1, after: kLesson.end },
    ];
    for (const [q, part] of kParts.entries()) {
      test(`question ${q + 3}: the parts of the speed graph`, async () => {
        await page.keyboard.press("Enter");
        let w = await readWindow(page);
        assert.equal(w.controls["lblStoryIntro-0"].text, part.text);
        assert.deepEqual(shownIndices(w, "lblIntGRAnsCk"), [1, 2, 3]);
        assert.deepEqual(shownIndices(w, "lblIntAnsClick"), [1, 2, 3]);
        assert.deepEqual(shownIndices(w, "lblRight"), []);
        for (const [how, name, n] of part.wrong) {
          const picked = how === "key" ? name : n;
          if (how === "key") await page.keyboard.press(String(picked));
          else await clickControl(page, name, picked);
          w = await readWindow(page);
          assert.equal(message(w), kLesson.partWrong[picked]);
          assert.deepEqual(shownIndices(w, "lblNo"), [picked]);
          assert.equal(w.controls["lblErrorMess-0"].framed, layout === "small");
        }
        await clickControl(page, "lblIntAnsClick", part.right);
        w = await readWindow(page);
        assert.deepEqual(shownIndices(w, "lblRight"), [part.right]);
        assert.deepEqual(shownIndices(w, "lblNo"), []);
        assert.equal(message(w), part.after);
        assert.ok(w.controls["btnContinue-0"].visible && w.controls["btnContinue-0"].focused);
      });
    }

    test("Continue hands over to the practice problems in the same window", async () => {
      await page.keyboard.press("Enter");
      const w = await readWindow(page);
      assert.equal(w.caption, kLesson.practiceCaption);
      const stories = Object.values(kProblems).map((p) => p.story);
      assert.ok(stories.includes(w.controls["lblStory-0"].text), `story ${w.controls["lblStory-0"].text}`);
      assert.ok(w.controls["lblWhichGraph-0"].visible);
      assert.equal(w.controls["lblWhichGraph-0"].text, "Which graph?");
      for (const name of ["lblStoryIntro", "btnContinue"]) assert.ok(!w.controls[`${name}-0`].visible, name);
      assert.deepEqual(shownIndices(w, "lblIntGRAnsCk"), []);
      assert.deepEqual(shownIndices(w, "lblIntAnsClick"), []);
      assert.deepEqual(shownIndices(w, "lblAnsClick"), [1, 2, 3]);
    });
  });
}
