// The layout is chosen once from the browser window's size when the page loads: large from
// 1024 x 768 CSS pixels up, small below, in either direction. The canvas keeps the device's
// pixels at any pixel ratio.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { readFileSync } from "node:fs";
import path from "node:path";
import { kRepoDir, openPage, startSite } from "./support/browser.js";
import { openProgram, readCanvas, readWindow } from "./support/exercise-page.js";
import { kFrames } from "./support/expected-texts.js";

let site;
before(async () => (site = await startSite()));
after(() => site.close());

// Client areas and two controls' places from the form data, in twips / 15.
const kLayouts = {
  large: { width: 765, height: 575, haxis: [96, 400], vaxis: [64, 65] },
  small: { width: 844, height: 488, haxis: [152, 376], vaxis: [112, 73] },
};

const kScreens = [
  { width: 1024, height: 768, layout: "large" },
  { width: 1023, height: 768, layout: "small" },
  { width: 1024, height: 767, layout: "small" },
  { width: 1920, height: 1080, layout: "large" },
  { width: 900, height: 600, layout: "small" },
];

describe("the layout switch at 1024 x 768", () => {
  for (const screen of kScreens) {
    test(`${screen.width} x ${screen.height} gets the ${screen.layout} layout`, async () => {
      const page = await openPage(site, { screen });
      await openProgram(page, "practice");
      const w = await readWindow(page);
      const expected = kLayouts[screen.layout];
      assert.equal(w.width, expected.width);
      assert.equal(w.height, expected.height);
      const haxis = w.controls["lblHaxis-0"];
      assert.deepEqual([haxis.left, haxis.top], expected.haxis);
      const vaxis = w.controls["picVaxis-0"];
      assert.deepEqual([vaxis.left, vaxis.top], expected.vaxis);
      // A window resized to the other layout's size keeps the layout of the run.
      await page.setViewport(screen.layout === "large" ? { width: 800, height: 600 } : { width: 1400, height: 1000 });
      await page.click("#exercise .close-box");
      await openProgram(page, "practice");
      assert.equal((await readWindow(page)).width, expected.width);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  }
});

describe("device pixel ratios", () => {
  for (const ratio of [1, 1.5, 2]) {
    test(`ratio ${ratio}: the canvas holds device pixels and draws both axes where they belong`, async () => {
      const page = await openPage(site, { screen: { width: 1280, height: 900 }, deviceScaleFactor: ratio });
      await openProgram(page, "introduction");
      const canvas = await readCanvas(page);
      assert.equal(canvas.width, Math.round(765 * ratio));
      assert.equal(canvas.height, Math.round(575 * ratio));
      const size = await page.$eval("#exercise canvas", (c) => [c.getBoundingClientRect().width, c.getBoundingClientRect().height]);
      assert.deepEqual(size, [765, 575]);
      const f = kFrames.large;
      const black = (x, y) => canvas.at(Math.round(x * ratio), Math.round(y * ratio)).join() === "0,0,0";
      // The vertical axis at x 95 to 96 halfway up, the horizontal one at y 386 to 387 halfway across.
      assert.ok(black(f.originX - 0.5, f.originY - f.height / 2), "the vertical axis");
      assert.ok(black(f.originX + f.width / 2, f.originY + 0.5), "the horizontal axis");
      assert.ok(!black(f.originX + f.width / 2, f.originY - f.height / 2 - 40), "white inside the frame");
      await page.browserContext().close();
    });
  }
});

test("the caption's advances, read from the font file when the site was built, are the browser's own", async () => {
  const page = await openPage(site, { screen: { width: 1280, height: 900 } });
  // The module the site's script bundles.
  const module = readFileSync(path.join(kRepoDir, "build-web/fonts/caption-advances.js"), "utf8");
  const table = JSON.parse(module.match(/kCaptionAdvances = (\[[^\]]*\])/)[1]);
  assert.equal(table.length, 224);
  const differences = await page.evaluate(async (kCaptionAdvances) => {
    const face = 'bold 16px "Curvata Sans"';
    await document.fonts.load(face);
    const context = document.createElement("canvas").getContext("2d");
    context.font = face;
    const off = [];
    // The web font's characters: ASCII and Latin-1 without the control characters.
    for (let c = 32; c <= 255; ++c) {
      if (c >= 127 && c < 160) continue;
      const width = context.measureText(String.fromCharCode(c)).width;
      if (Math.abs(width - kCaptionAdvances[c - 32]) > 0.01) off.push(`${String.fromCharCode(c)}: ${width} in the browser, ${kCaptionAdvances[c - 32]} in the table`);
    }
    return off;
  }, table);
  assert.deepEqual(differences, []);
  assert.deepEqual(page.errors, []);
  await page.browserContext().close();
});
