// The exercise window's promises, checked after each event of a random session from what the
// page shows (the desktop's session checker reads the window's fields; the page has only its DOM):
//  - the caption names the running program; every visible control's corner lies in the window;
//  - inputs that cannot act change nothing: digits while no question waits, stray keys, and
//    everything but the menu after the closing message;
//  - practice never shows the introduction's controls, the introduction never the practice buttons;
//  - a waiting problem is one of the twenty, each pass presents each of its problems once (the
//    first pass all twenty, a review pass those missed in the pass before), a wrong pick says what
//    the picked curve shows, and after the right answer "Right!" stands under the right number, no
//    graph number is left, and exactly one way on is offered: Next Problem while the pass has
//    problems left, Review Missed Problems after a pass with misses, else the closing message.
import { looksOf } from "./exercise-page.js";
import { kLesson, wrongMessage } from "./expected-texts.js";
import { readProblem } from "./problem-reading.js";

const kIntroductionOnly = ["btnContinue-0", "btnTallerShorter-0", "btnTallerShorter-1", "lblStoryIntro-0",
  "lblIntAnsClick-1", "lblIntAnsClick-2", "lblIntAnsClick-3", "lblIntGRAnsCk-1", "lblIntGRAnsCk-2", "lblIntGRAnsCk-3"];
const kPracticeOnly = ["btnNextProblem-0", "btnReviewMissed-0"];
const kNeverActing = new Set(["stray key"]);

const shown = (w, id) => w.controls[id]?.visible === true;
const row = (w, name) => [1, 2, 3].filter((n) => shown(w, `${name}-${n}`));

export class SessionChecker {
  constructor(layout) {
    this.layout = layout;
    this.reached = { rightAnswers: 0, review: false, handOver: false };
    this.fresh();
  }

  fresh() {
    this.pass = null;
    this.waitedOn = null;
    this.answered = null;
    this.closing = false;
    this.mode = null;
  }

  check(w, before, event) {
    this.errors = [];
    const expect = (ok, what) => ok || this.errors.push(what);
    // Closed (Enter or a click on the close box); the next opening starts afresh.
    if (w.caption === undefined || event === "close and open") this.fresh();
    if (w.caption === undefined) return this.errors;
    const mode = w.caption === kLesson.introCaption ? "introduction" : w.caption === kLesson.practiceCaption ? "practice" : null;
    expect(mode !== null, `caption ${w.caption}`);
    for (const [id, c] of Object.entries(w.controls)) {
      if (c.visible) expect(c.left >= 0 && c.top >= 0 && c.left < w.width && c.top < w.height, `${id} outside the window`);
    }
    const waits = this.waits(w);
    if (before?.caption !== undefined && this.mode !== null) {
      const ignored = kNeverActing.has(event) || (this.closing && event !== "close and open" && event !== "Tab") ||
        (event === "digit" && !this.waits(before));
      if (ignored) expect(looksOf(before) === looksOf(w), `${event} changed the window`);
    }
    if (mode === "introduction") {
      for (const id of kPracticeOnly) expect(!shown(w, id), `${id} in the introduction`);
      expect(row(w, "lblNo").length <= 1 && row(w, "lblRight").length <= 1, "more than one no or Right!");
    } else if (mode === "practice") {
      if (this.mode === "introduction") this.reached.handOver = true;
      for (const id of kIntroductionOnly) expect(!shown(w, id), `${id} in practice`);
      if (this.errors.length === 0) this.checkPractice(w, waits, expect);
    }
    this.mode = mode;
    return this.errors;
  }

  waits(w) {
    const open = [1, 2, 3].every((n) => shown(w, `lblAnsClick-${n}`) && !w.controls[`lblAnsClick-${n}`].disabled) ||
      [1, 2, 3].every((n) => shown(w, `lblIntAnsClick-${n}`) && !w.controls[`lblIntAnsClick-${n}`].disabled);
    return open && row(w, "lblRight").length === 0 && !this.closing;
  }

  startPass(problems) {
    this.pass = { problems, presented: new Set(), missed: new Set() };
  }

  checkPractice(w, waits, expect) {
    if (this.pass === null) this.startPass(new Set(Array.from({ length: 20 }, (_, i) => i + 1)));
    const message = shown(w, "lblErrorMess-0") ? w.controls["lblErrorMess-0"].text : "";
    if (waits) {
      const { problem, slots } = readProblem(w, this.layout);
      if (this.waitedOn?.problem !== problem) {
        if (this.pass.over) {
          expect(this.pass.missed.size > 0, "a review pass after a pass without a miss");
          this.startPass(this.pass.missed);
          this.reached.review = true;
        }
        expect(this.pass.problems.has(problem.number), `problem ${problem.number} is not in the pass`);
        expect(!this.pass.presented.has(problem.number), `problem ${problem.number} presented twice in a pass`);
        this.pass.presented.add(problem.number);
      }
      this.waitedOn = { problem, slots };
      const no = row(w, "lblNo");
      expect(no.length <= 1 && !no.includes(slots[1]), `no under ${no}`);
      if (no.length === 1) {
        this.pass.missed.add(problem.number);
        const slot = slots.indexOf(no[0]);
        expect(message === wrongMessage(problem, slot, no[0]), `message ${message} after a pick of ${no[0]}`);
      }
      expect(shown(w, "lblWhichGraph-0"), "Which graph? is missing");
      return;
    }
    const right = row(w, "lblRight");
    if (right.length === 0) return;
    if (this.waitedOn) {
      this.answered = this.waitedOn;
      this.waitedOn = null;
      this.reached.rightAnswers += 1;
    }
    const slots = this.answered?.slots;
    expect(slots && right.length === 1 && right[0] === slots[1], `Right! under ${right}`);
    expect(row(w, "lblGRAnsClick").length === 0, "a graph number left after the right answer");
    const next = shown(w, "btnNextProblem-0");
    const review = shown(w, "btnReviewMissed-0");
    const closing = message.startsWith("Congratulations!");
    expect(Number(next) + Number(review) + Number(closing) === 1, "not exactly one way on");
    const left = this.pass.problems.size - this.pass.presented.size;
    expect(next === left > 0, `Next Problem ${next} with ${left} problems left`);
    expect(review === (left === 0 && this.pass.missed.size > 0), "Review Missed Problems out of turn");
    if (next || review) expect(w.controls[next ? "btnNextProblem-0" : "btnReviewMissed-0"].isDefault, "the way on is not the default");
    if (closing) expect(message === kLesson.closing[this.layout], `closing message ${message}`);
    this.pass.over = left === 0;
    this.closing = closing;
  }
}
