// The frame the page builds from the engine: the program's name, the Programs menu, the
// welcome and About forms in CSS pixels with their texts, the version of this build, and the
// layout a browser window of a given size gets.
import { test } from "node:test";
import assert from "node:assert/strict";

import { Module } from "./engine.mjs";
import { lesson } from "./lesson.mjs";

const px = (twips) => Math.round(twips / 15);
const product = lesson.product;
const shell = Module.shell();
const control = (form, name) => form.controls.find((c) => c.name === name);

test("the Programs menu: its items, access keys, separators and what each starts", () => {
  assert.equal(shell.productName, product.name);
  assert.deepEqual(shell.menus.map((m) => [m.caption, m.accessKey]), [["Programs", "P"]]);
  const items = shell.menus[0].items.map((i) => (i.separator ? "-" : [i.caption, i.accessKey, i.command, i.program]));
  assert.deepEqual(items, [
    ["Curvata:  Introduction", "I", "introduction", 1],
    "-",
    ["Curvata:  Practice Problems", "P", "practice", 2],
    "-",
    ["Curvata:  Draw the Story", "D", "draw", 3],
    "-",
    ["About Curvata", "", "about", 0],
  ]);
});

test("the welcome window: its caption, size and labels", () => {
  const welcome = shell.welcome;
  assert.equal(welcome.caption, product.welcomeCaption);
  assert.deepEqual([welcome.clientWidth, welcome.clientHeight], [px(13980), px(8205)]);
  const title = control(welcome, "lblTitle");
  assert.equal(title.caption, product.name);
  assert.deepEqual(title.font, { family: "Caladea", px: 32, bold: true, italic: true, underline: false });
  assert.equal(title.color, "#00c000");
  assert.deepEqual([title.left, title.top, title.width, title.height], [px(3720), px(1860), px(6495), px(765)]);
  // The notice without the blank that joins it to the version line in About.
  assert.equal(control(welcome, "lblCopyright").caption, product.notice.trimStart());
  assert.equal(control(welcome, "lblChooseMenu").caption, product.chooseMenu);
});

test("the About window: its texts, the version of this build, and OK", () => {
  const about = shell.about;
  assert.equal(about.caption, product.aboutCaption);
  assert.deepEqual([about.clientWidth, about.clientHeight], [px(9510), px(7920)]);
  assert.ok(process.env.CURVATA_VERSION, "the test command names the project's version");
  assert.equal(control(about, "lblAboutVersionCopyright").caption, product.versionLine + process.env.CURVATA_VERSION + product.notice);
  assert.equal(control(about, "lblAbout").caption, product.aboutCaption);
  assert.equal(control(about, "lblAbout").font.underline, true);
  assert.equal(control(about, "lblAboutContact").caption, product.contact);
  assert.equal(control(about, "lblHistory1").caption, product.history);
  assert.equal(control(about, "lblHistory2").caption, product.pageThanks);
  const ok = control(about, "btnOK");
  assert.deepEqual([ok.kind, ok.caption, ok.left, ok.top, ok.width, ok.height], ["button", "OK", px(4260), px(7080), px(990), px(375)]);
});

test("the layout: large from a window of 1024 x 768 CSS pixels up, small below in either direction", () => {
  const cases = [[1024, 768, "large"], [1920, 1080, "large"], [1023, 768, "small"], [1024, 767, "small"], [360, 640, "small"]];
  for (const [width, height, layout] of cases) assert.equal(Module.layoutFor(width, height), layout, `${width} x ${height}`);
});
