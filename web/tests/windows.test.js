// The menu bar, the welcome window and the About window: the desktop program's texts, the
// Programs menu by mouse and by keys, and which window closes which.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { kScreens, openPage, startSite } from "./support/browser.js";
import { looksOf, openProgram, readWindow } from "./support/exercise-page.js";
import { kLesson, readProductTexts } from "./support/expected-texts.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

const kTexts = readProductTexts();
const text = (page, selector) => page.$eval(selector, (element) => element.innerText);
const isOpen = (page, selector) => page.$eval(selector, (element) => element.open === true).catch(() => false);

describe("the welcome and About windows", () => {
  let page;
  before(async () => (page = await openPage(site, { screen: kScreens.large })));
  after(() => assert.deepEqual(page.errors, []));

  test("the welcome window shows the title, the notice and the hint", async () => {
    assert.equal(await page.title(), "Curvata");
    assert.equal(await text(page, "#welcome-caption"), "Welcome");
    assert.equal(await text(page, "#lblTitle"), "Curvata");
    assert.equal(await text(page, "#lblCopyright"), kTexts.notice.trim());
    assert.equal(await text(page, "#lblChooseMenu"), "Select from the Programs menu at the top of the screen.");
  });

  test("About from the menu by keys: caption, version line, notes; Enter closes", async () => {
    await page.focus("#mnuCurvata-button");
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("End");
    await page.keyboard.press("Enter");
    assert.ok(await isOpen(page, "#about"));
    assert.equal(await text(page, "#about-caption"), 'About "Curvata"');
    assert.equal(await text(page, "#lblAbout"), 'About "Curvata"');
    assert.equal(await text(page, "#lblAboutVersionCopyright"), kTexts.version + kTexts.notice);
    assert.equal(await text(page, "#lblAboutContact"), kTexts.contact);
    assert.equal(await text(page, "#lblHistory1"), kTexts.history);
    assert.equal(await text(page, "#lblHistory2"), kTexts.pageThanks, "the page's windows are no toolkit's");
    await page.keyboard.press("Enter");
    assert.ok(!(await isOpen(page, "#about")));
    assert.ok(await page.$("#welcome"), "the welcome window stays after About");
  });

  test("with no program open, closing About by Escape, Enter or OK hands the focus back to the Programs menu", async () => {
    // The dialog's close event comes a task later.
    const focused = () => page.evaluate(() => new Promise((done) => setTimeout(() => done(document.activeElement.id), 50)));
    // The last test closed About: its focus lands first, or it would close the menu opened here.
    await focused();
    for (const close of [() => page.keyboard.press("Escape"), () => page.keyboard.press("Enter"), () => page.click("#btnOK")]) {
      await page.focus("#mnuCurvata-button");
      await page.keyboard.press("ArrowDown");
      await page.keyboard.press("End");
      await page.keyboard.press("Enter");
      assert.ok(await isOpen(page, "#about"));
      await close();
      assert.ok(!(await isOpen(page, "#about")));
      assert.equal(await focused(), "mnuCurvata-button");
      assert.ok(await page.$eval("#mnuCurvata-button", (b) => b.matches(":focus-visible")), "with its ring");
    }
  });

  test("OK closes About, and so does a click beside it; opening a program closes the welcome window; the menu does not restart it", async () => {
    for (const close of [() => page.click("#btnOK"), () => page.mouse.click(5, kScreens.large.height - 5)]) {
      await page.click("#mnuCurvata-button");
      await page.click('#mnuCurvata-menu [data-command="about"]');
      assert.ok(await isOpen(page, "#about"));
      await close();
      assert.ok(!(await isOpen(page, "#about")));
    }
    await openProgram(page, "introduction");
    assert.equal(await page.$("#welcome"), null);
    await page.keyboard.press("Tab");
    const before = await readWindow(page);
    await page.click("#mnuCurvata-button");
    await page.click('#mnuCurvata-menu [data-command="practice"]');
    assert.equal((await readWindow(page)).caption, kLesson.introCaption, "a running program is never restarted");
    assert.equal(looksOf(await readWindow(page)), looksOf(before));
  });

  test("Tab reaches every visible control of the exercise window, each answer once", async () => {
    await page.click("#exercise .close-box");
    await openProgram(page, "practice");
    const reached = new Set();
    for (let i = 0; i < 20; ++i) {
      await page.keyboard.press("Tab");
      reached.add(await page.evaluate(() => document.activeElement.closest("[data-name]")?.id ?? document.activeElement.className));
    }
    for (const n of [1, 2, 3]) {
      assert.ok(reached.has(`exercise-lblAnsClick-${n}`), `number ${n} under the graph by Tab`);
      assert.ok(!reached.has(`exercise-lblGRAnsClick-${n}`), `number ${n} on the graph is the same answer, met once`);
    }
  });
});

test("an address ending in #practice opens the practice at once", async () => {
  const page = await openPage(site, { screen: kScreens.large, address: "#practice" });
  await page.waitForSelector("#exercise canvas");
  assert.equal((await readWindow(page)).caption, kLesson.practiceCaption);
  await page.browserContext().close();
});
