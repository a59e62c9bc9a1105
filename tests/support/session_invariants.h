#pragma once
// The promises of the exercise window, checked after every event of a session:
//
// Always:
//  - While closed, events change nothing: the state's counters and flags stay and nothing is drawn.
//  - ActionCode is one of -1, 0 to 16; AcceptAnswer is 0 or -1; IntroMode is 0 or -1 and DrawMode 0 or 1,
//    matching the caption.
//  - Every visible control's top-left corner lies in the client area.
// While a question waits (a number row shown and enabled, no "Right!" shown, ActionCode not -1),
// AcceptAnswer is -1, and only then.
// Practice (IntroMode 0):
//  - PoolCountA/B/C in 0..5/8/7, ReviewCount and MissedCount in 0..20.
//  - ProblemNum is 1..20, CurveShape(1) = ProblemNum, GraphNumber(1..3) and DrawOrder(1..3) are orderings of 1, 2, 3.
//  - Each pass presents each of its problems once: the first pass the 20 problems, a review pass the
//    problems missed in the pass before. The pools and ReviewList hold exactly what the pass has yet to
//    present, and MissedList(1..MissedCount) holds distinct problems already presented in the pass.
//  - After a right answer "Right!" stands under GraphNumber(1) and no graph number label is left.
//  - btnNextProblem is shown only after a right answer while a pool or ReviewList holds a problem;
//    btnReviewMissed only after a right answer with all of them empty and MissedCount > 0; after a right
//    answer one of the two, or the closing message, is offered, as the default button.
//  - ActionCode is -1 only with the closing message shown, every list empty, and it stays -1 until a load.
// Introduction (IntroMode -1):
//  - btnContinue is shown only while IntroStep is the step after the last one performed (1 to 7).
//  - An open question is one of 1 to 5.
// Practice never shows the introduction's controls.
// Stories to draw (DrawMode 1): the passes, lists and closing as in the practice; a story waits for
// its sketch with Check and Clear shown, Check the default button, and the prompt or a message in
// its place; a checked story
// offers exactly one way on (Next Story, the review, or the closing message) as the default
// button; no number, "no", "Right!" row or practice button is ever shown.
// Drawing: every stroke lies within the client area, with room for the pen's width, and every
// caption letter within its picture.
#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "exercise/problems/problem_bank.h"
#include "exercise/state/action_codes.h"
#include "exercise/window/exercise_window.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"
#include "support/window_snapshot.h"

namespace curvata::testing {

class SessionChecker {
 public:
  // Checks the window after an event; returns the broken promises.
  std::vector<std::string> Check(const ExerciseWindow& w) {
    errors_.clear();
    const ExerciseState& s = w.State();
    if (!w.IsLoaded()) {
      // Only the state: CheckDrawing watches the drawing, and Load resets a closed window's controls.
      if (!wasLoaded_) Expect(FieldsOf(s) == fields_, "a closed window changed its state");
    } else {
      CheckLoaded(w);
    }
    wasLoaded_ = w.IsLoaded();
    fields_ = FieldsOf(s);
    return errors_;
  }

  // Checks what was drawn since the last call.
  std::vector<std::string> CheckDrawing(const ExerciseWindow& w, const RecordingSurface& surface,
                                        const RecordingCaptionBox& vaxis) {
    errors_.clear();
    const bool drawn = surface.clears != clears_ || vaxis.clears != captionClears_ ||
                       surface.strokes.size() != strokesSeen_ || vaxis.lines.size() != linesSeen_;
    if (!w.IsLoaded() && !wasDrawingLoaded_) Expect(!drawn, "a closed window drew");
    if (surface.clears != clears_) strokesSeen_ = 0;
    if (vaxis.clears != captionClears_) linesSeen_ = 0;
    const TwipsRect& client = ClientRect(w.layout());
    const PointF size{static_cast<float>(client.width / w.View().UnitTwipsX()),
                      static_cast<float>(client.height / w.View().UnitTwipsY())};
    for (std::size_t i = strokesSeen_; i < surface.strokes.size(); ++i) {
      const RecordedStroke& st = surface.strokes[i];
      Expect(OnSurface(st.from, size) && OnSurface(st.to, size), "a stroke leaves the surface at ", st.from, "-",
             st.to);
    }
    for (std::size_t i = linesSeen_; i < vaxis.lines.size(); ++i) {
      const PointF at = vaxis.lines[i].at;
      Expect(at.x >= 0 && at.x < 20 && at.y >= 0 && at.y + vaxis.TextHeight("") <= vaxis.Height(),
             "a caption letter leaves the picture at ", at);
    }
    strokesSeen_ = surface.strokes.size();
    linesSeen_ = vaxis.lines.size();
    clears_ = surface.clears;
    captionClears_ = vaxis.clears;
    wasDrawingLoaded_ = w.IsLoaded();
    return errors_;
  }

  // What sessions have reached, to show that they get somewhere.
  struct Milestones {
    bool closing = false;
    bool review = false;
    bool handOver = false;
    bool stories = false;
  };
  const Milestones& reached() const { return reached_; }

 private:
  // The pen is two units wide: a stroke may reach one unit past its points.
  static bool OnSurface(PointF p, PointF size) {
    return p.x >= 1 && p.x <= size.x - 1 && p.y >= 1 && p.y <= size.y - 1;
  }

  static std::string Text(const char* s) { return s; }
  static std::string Text(const std::string& s) { return s; }
  static std::string Text(PointF p) { return "(" + Text(p.x) + ", " + Text(p.y) + ")"; }
  template <typename Number>
  static std::string Text(Number n) {
    return std::to_string(n);
  }
  // The message is put together only when the check fails.
  template <typename... Parts>
  void Expect(bool ok, const Parts&... parts) {
    if (!ok) errors_.push_back((Text(parts) + ...));
  }

  static bool Visible(const ExerciseView& v, Control c, int i = 0) { return v(c, i).visible; }
  static bool RowOpen(const ExerciseView& v, Control c) {
    for (int n = 1; n <= 3; ++n) {
      if (!v(c, n).visible || !v(c, n).enabled) return false;
    }
    return true;
  }
  static bool AnyShown(const ExerciseView& v, Control c) {
    return Visible(v, c, 1) || Visible(v, c, 2) || Visible(v, c, 3);
  }
  static bool IsOrdering(const List16<3>& l) {
    std::array<Int16, 3> sorted{l[1], l[2], l[3]};
    std::sort(sorted.begin(), sorted.end());
    return sorted == std::array<Int16, 3>{1, 2, 3};
  }

  void CheckLoaded(const ExerciseWindow& w) {
    const ExerciseState& s = w.State();
    const ExerciseView& v = w.View();
    Expect(s.ActionCode >= -1 && s.ActionCode <= 16, "ActionCode ", s.ActionCode);
    Expect(s.AcceptAnswer == 0 || s.AcceptAnswer == -1, "AcceptAnswer ", s.AcceptAnswer);
    Expect(s.IntroMode == 0 || s.IntroMode == -1, "IntroMode ", s.IntroMode);
    Expect(s.DrawMode == 0 || (s.DrawMode == 1 && s.IntroMode == 0), "DrawMode ", s.DrawMode);
    const char* caption = s.IntroMode == -1 ? "/captions/introduction" : s.DrawMode == 1 ? "/captions/draw" : "/captions/practice";
    Expect(v.caption == LessonText(caption), "caption ", v.caption);
    CheckPlacement(w);

    const bool waits = s.DrawMode == 1 ? Visible(v, Control::btnCheck) && s.ActionCode != kActionsEnded
                                       : (RowOpen(v, Control::lblAnsClick) || RowOpen(v, Control::lblIntAnsClick)) &&
                                             !AnyShown(v, Control::lblRight) && s.ActionCode != kActionsEnded;
    Expect(s.AcceptAnswer == (waits ? -1 : 0),
           "AcceptAnswer ", s.AcceptAnswer, (waits ? " while a question waits" : " with no question"));

    const bool fresh = !wasLoaded_;
    if (fresh) {
      lastStep_ = 0;
      continueWasShown_ = false;
      wasClosing_ = false;
    }
    if (s.IntroMode == -1) {
      CheckIntroduction(w);
      inPractice_ = false;
    } else {
      if (fresh || !inPractice_) {
        if (!fresh) reached_.handOver = true;
        StartPass(AllProblems());
      }
      inPractice_ = true;
      CheckPractice(w, s.AcceptAnswer == -1);
      if (s.DrawMode == 1 && s.AcceptAnswer == 0 && s.ActionCode != kActionsEnded) reached_.stories = true;
    }
  }

  void CheckPlacement(const ExerciseWindow& w) {
    const TwipsRect& client = ClientRect(w.layout());
    for (const ControlSpec& row : ControlTable()) {
      const ControlState& c = w.View()(row.control, row.index);
      if (!c.visible) continue;
      Expect(c.left >= 0 && c.left < client.width && c.top >= 0 && c.top < client.height,
             "control ", static_cast<int>(row.control), "(", row.index,
                 ") placed outside the window at ", c.left, ", ", c.top);
    }
  }

  void CheckIntroduction(const ExerciseWindow& w) {
    const ExerciseState& s = w.State();
    const ExerciseView& v = w.View();
    const bool continueShown = Visible(v, Control::btnContinue);
    // A step was performed when the Continue that offered it went away or moved on.
    if (continueWasShown_ && wasLoaded_ && (!continueShown || s.IntroStep != stepShown_)) lastStep_ = stepShown_;
    if (continueShown) {
      Expect(s.IntroStep == lastStep_ + 1 && s.IntroStep >= 1 && s.IntroStep <= 7,
             "Continue offers step ", s.IntroStep, " after step ", lastStep_);
    }
    if (s.AcceptAnswer == -1) {
      Expect(s.IntroQuestion >= 1 && s.IntroQuestion <= 5, "open question ", s.IntroQuestion);
    }
    Expect(!Visible(v, Control::btnNextProblem) && !Visible(v, Control::btnReviewMissed),
           "a practice button in the introduction");
    Expect(s.ActionCode != kActionsEnded, "the introduction ended the practice");
    continueWasShown_ = continueShown;
    stepShown_ = s.IntroStep;
  }

  static std::set<int> AllProblems() {
    std::set<int> all;
    for (int p = 1; p <= kProblemCount; ++p) all.insert(p);
    return all;
  }

  void StartPass(std::set<int> problems) {
    passProblems_ = std::move(problems);
    presented_.clear();
    passOver_ = false;
    waitedOn_ = 0;
  }

  void CheckPractice(const ExerciseWindow& w, bool waits) {
    const ExerciseState& s = w.State();
    const ExerciseView& v = w.View();
    continueWasShown_ = false;
    Expect(!Visible(v, Control::btnContinue) && !Visible(v, Control::btnTallerShorter, 0) &&
               !Visible(v, Control::btnTallerShorter, 1) && !AnyShown(v, Control::lblIntAnsClick) &&
               !AnyShown(v, Control::lblIntGRAnsCk) && !Visible(v, Control::lblStoryIntro),
           "an introduction control in practice");
    Expect(s.PoolCountA >= 0 && s.PoolCountA <= 5 && s.PoolCountB >= 0 && s.PoolCountB <= 8 &&
               s.PoolCountC >= 0 && s.PoolCountC <= 7 && s.ReviewCount >= 0 && s.ReviewCount <= 20 &&
               s.MissedCount >= 0 && s.MissedCount <= 20,
           "a count out of its list");
    if (!errors_.empty()) return;

    Expect(s.ProblemNum >= 1 && s.ProblemNum <= kProblemCount, "ProblemNum ", s.ProblemNum);
    Expect(s.CurveShape[1] == s.ProblemNum, "CurveShape(1) is not the problem");
    if (s.DrawMode == 0) {
      Expect(IsOrdering(s.GraphNumber), "GraphNumber is no ordering of 1, 2, 3");
      Expect(IsOrdering(s.DrawOrder), "DrawOrder is no ordering of 1, 2, 3");
    }
    if (!errors_.empty()) return;

    // A new presentation: a wait begins, or the waited-on problem changes.
    if (waits && waitedOn_ != s.ProblemNum) {
      if (passOver_) {
        Expect(!nextPass_.empty(), "a review pass after a pass without a miss");
        StartPass(nextPass_);
        reached_.review = true;
      }
      Expect(passProblems_.count(s.ProblemNum) == 1, "problem ", s.ProblemNum, " is not in the pass");
      Expect(presented_.insert(s.ProblemNum).second,
             "problem ", s.ProblemNum, " presented twice in a pass");
    }
    waitedOn_ = waits ? s.ProblemNum : 0;

    const int left = s.PoolCountA + s.PoolCountB + s.PoolCountC + s.ReviewCount;
    Expect(left + static_cast<int>(presented_.size()) == static_cast<int>(passProblems_.size()),
           left, " left after ", presented_.size(), " of a pass of ",
               passProblems_.size());
    Expect(s.MissedCount <= static_cast<int>(presented_.size()), "more missed than presented");
    std::set<int> missed;
    for (int i = 1; i <= s.MissedCount; ++i) {
      const int p = s.MissedList[static_cast<std::size_t>(i)];
      Expect(presented_.count(p) == 1 && missed.insert(p).second, "MissedList holds ", p);
    }

    const bool stories = s.DrawMode == 1;
    const Control nextButton = stories ? Control::btnNextStory : Control::btnNextProblem;
    const bool next = Visible(v, nextButton);
    const bool review = Visible(v, Control::btnReviewMissed);
    const bool closing = s.ActionCode == kActionsEnded;
    // A checked story offers Next Story even after the last one: it leads to the review or the end.
    Expect(!next || (!waits && (left > 0 || stories) && !closing), "Next shown when it is not valid");
    Expect(!review || (!waits && left == 0 && s.MissedCount > 0 && !closing), "Review shown when it is not valid");
    if (stories) {
      CheckStoryControls(v, waits);
    } else if (waits) {
      Expect(!AnyShown(v, Control::lblRight) && Visible(v, Control::lblWhichGraph), "a waiting problem looks answered");
    } else {
      Expect(Visible(v, Control::lblRight, s.GraphNumber[1]), "no Right! under the right number");
      Expect(!AnyShown(v, Control::lblGRAnsClick), "a graph number left after the right answer");
    }
    if (!waits) {
      const int offers = int{next} + int{review} + int{closing};
      Expect(offers == 1, "an answered problem offers ", offers, " ways on");
      if (next || review) Expect(v.defaultButton == (next ? nextButton : Control::btnReviewMissed),
                                 "the offered button is not the default");
    }
    if (closing) {
      reached_.closing = true;
      Expect(left == 0 && s.MissedCount == 0 && Visible(v, Control::lblErrorMess) &&
                 v(Control::lblErrorMess).text.rfind("Congratulations!", 0) == 0,
             "ActionCode -1 without the closing message");
    } else {
      Expect(!wasClosing_ || !wasLoaded_, "the closing state was left without a load");
    }
    wasClosing_ = closing;
    // A pass is over: the next one presents what it missed.
    if (!waits && left == 0 && !passOver_) {
      Expect(presented_ == passProblems_, "a pass ended without presenting all its problems");
      nextPass_ = missed;
      passOver_ = true;
    }
  }

  void CheckStoryControls(const ExerciseView& v, bool waits) {
    Expect(!AnyShown(v, Control::lblAnsClick) && !AnyShown(v, Control::lblGRAnsClick) && !AnyShown(v, Control::lblNo) &&
               !AnyShown(v, Control::lblRight) && !Visible(v, Control::lblWhichGraph) &&
               !Visible(v, Control::btnNextProblem),
           "a practice control with the stories");
    if (waits) {
      Expect(Visible(v, Control::btnClear) && v.defaultButton == Control::btnCheck, "a story waits without Check and Clear");
      Expect(Visible(v, Control::lblDrawPrompt) != Visible(v, Control::lblErrorMess),
             "the prompt and a message shown together, or neither");
    } else {
      Expect(!Visible(v, Control::btnClear) && !Visible(v, Control::btnCheck), "Check or Clear after the check");
    }
  }

  std::vector<std::string> errors_;
  bool wasLoaded_ = false;
  StateFields fields_{};
  // Introduction
  int lastStep_ = 0;
  bool continueWasShown_ = false;
  int stepShown_ = 0;
  // Practice
  bool inPractice_ = false;
  bool wasClosing_ = false;
  std::set<int> passProblems_;
  std::set<int> presented_;
  std::set<int> nextPass_;
  bool passOver_ = false;
  int waitedOn_ = 0;
  // Drawing
  std::size_t strokesSeen_ = 0;
  std::size_t linesSeen_ = 0;
  int clears_ = 0;
  int captionClears_ = 0;
  bool wasDrawingLoaded_ = false;
  Milestones reached_;
};

}  // namespace curvata::testing
