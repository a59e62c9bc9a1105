/*
 * Plays the practice from its first problem to the closing message and checks which problems come
 * up, in what order, and what the window shows in between. The tests up to PracticeInput drive a
 * PracticeWindow by picks and clicks, then read its state, view or snapshot; the last two call the
 * flow functions directly on a FlowBench whose state they set first. Each window gets its random
 * source from the test, seeded or scripted, so the order of problems is repeatable.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exercise/practice/practice_flow.h"
#include "exercise/state/action_codes.h"
#include "support/lesson_data.h"
#include "support/practice_harness.h"

namespace curvata::testing {
namespace {

// The three pools split problems 1 to 20 without overlap, as 5 + 8 + 7. PoolOf relies on this: it
// takes a number found in neither A nor B to be in C.
const std::set<int> kPoolA = {2, 12, 13, 19, 20};
const std::set<int> kPoolB = {1, 7, 8, 10, 11, 14, 16, 18};
const std::set<int> kPoolC = {3, 4, 5, 6, 9, 15, 17};

// The entry at "to" is left out. The result is a set, so order inside a pool doesn't matter, but a
// repeated problem still fails the comparison by leaving the set one short.
std::set<int> Slice(const std::vector<int>& v, std::size_t from, std::size_t to) {
  return {v.begin() + static_cast<std::ptrdiff_t>(from), v.begin() + static_cast<std::ptrdiff_t>(to)};
}

struct Closing {
  Layout layout;
  std::string text;
  bool framed;
};

const Closing kClosings[] = {
    {Layout::Large, LessonText("/closing/large"), false},
    {Layout::Small, LessonText("/closing/small"), true},
};

// The callback asks for no wrong picks, so there is no review pass and exactly 20 problems appear.
// The slices 0 to 5, 5 to 13 and 13 to 20 follow the pool sizes.
TEST(PracticePass, FirstPassDrawsEachPoolInTurnAndClosesAfterTheTwentiethRightAnswer) {
  for (const Closing& closing : kClosings) {
    SeededRandomSource seeded(7);
    ScriptedRandom zeros;
    ScriptedRandom ones({1.0});  // a source at the very top of its range must not reach past a list
    for (RandomSource* random : std::initializer_list<RandomSource*>{&seeded, &zeros, &ones}) {
      PracticeWindow w(*random, closing.layout);
      const std::vector<int> shown = w.PlayToEnd([](PracticeWindow&) { return 0; });
      ASSERT_EQ(shown.size(), 20u);
      EXPECT_EQ(Slice(shown, 0, 5), kPoolA);
      EXPECT_EQ(Slice(shown, 5, 13), kPoolB);
      EXPECT_EQ(Slice(shown, 13, 20), kPoolC);

      EXPECT_EQ(w.State().ActionCode, kActionsEnded);
      EXPECT_EQ(w.State().MissedCount, 0);
      EXPECT_EQ(w.Message(), closing.text);
      EXPECT_TRUE(w.Visible(Control::lblErrorMess));
      EXPECT_EQ(w.View()(Control::lblErrorMess).border, closing.framed);
      EXPECT_TRUE(w.Visible(Control::lblRight, w.NumberOfSlot(1)));
      EXPECT_FALSE(w.Visible(Control::btnNextProblem));
      EXPECT_FALSE(w.Visible(Control::btnReviewMissed));
    }
  }
}

TEST(PracticePass, MissedProblemsComeBackUntilAPassHasNoMiss) {
  ScriptedRandom zeros;  // always the first entry, which the last one then replaces
  PracticeWindow w(zeros);
  EXPECT_EQ(zeros.reseeds, 1);

  // Pool A starts as 2, 12, 13, 19, 20. Drawing 2 moves 20 to the front, drawing 20 moves 19
  // there, and so on, which gives 2, 20, 19, 13, 12. Pools B and C run the same way.
  const std::vector<int> kFirstPass = {2, 20, 19, 13, 12, 1, 18, 16, 14, 11, 10, 8, 7, 3, 17, 15, 9, 6, 5, 4};
  // Wrong picks per problem in each pass; a problem missed in a pass must come back in the next.
  const std::vector<std::map<int, int>> kMisses = {{{2, 3}, {13, 1}, {5, 2}}, {{13, 1}}, {}};
  std::vector<std::vector<int>> passes(1);
  for (std::size_t pass = 0; pass < kMisses.size(); ++pass) {
    const std::map<int, int>& misses = kMisses[pass];
    while (w.State().AcceptAnswer == -1) {
      const auto it = misses.find(w.State().ProblemNum);
      const int wrong = it == misses.end() ? 0 : it->second;
      // Solve makes that many wrong picks and then the right one, so 3 wrong picks leave Tries at
      // 4.
      passes[pass].push_back(w.Solve(wrong));
      EXPECT_EQ(w.State().Tries, wrong + 1);
      if (!w.Visible(Control::btnNextProblem)) break;
      EXPECT_EQ(w.View().defaultButton, Control::btnNextProblem);
      w.window.ClickNextProblem();
    }
    if (pass + 1 == kMisses.size()) break;
    // Recorded once each, in the order of their right answers.
    std::vector<int> missed(w.State().MissedList.begin() + 1, w.State().MissedList.begin() + 1 + w.State().MissedCount);
    // For the first pass this builds 2, 13, 5, the order in which they were shown. Problem 2 was
    // picked wrongly three times and still may appear only once.
    std::vector<int> expected;
    for (int p : passes[pass]) {
      if (misses.contains(p)) expected.push_back(p);
    }
    EXPECT_EQ(missed, expected) << "pass " << pass;
    ASSERT_TRUE(w.Visible(Control::btnReviewMissed));
    EXPECT_EQ(w.View().defaultButton, Control::btnReviewMissed);
    EXPECT_FALSE(w.Visible(Control::btnNextProblem));
    EXPECT_NE(w.State().ActionCode, kActionsEnded);
    w.window.PressDefaultButton();
    EXPECT_FALSE(w.Visible(Control::btnReviewMissed));
    passes.emplace_back();
  }
  EXPECT_EQ(passes[0], kFirstPass);
  EXPECT_EQ(std::set<int>(passes[1].begin(), passes[1].end()), (std::set<int>{2, 13, 5}));
  EXPECT_EQ(passes[1].size(), 3u);
  EXPECT_EQ(passes[2], std::vector<int>{13});
  EXPECT_EQ(w.State().ActionCode, kActionsEnded);
  EXPECT_EQ(w.Message().substr(0, 16), "Congratulations!");
}

// Which pool a problem comes from: 0 for A, 1 for B, 2 for C.
int PoolOf(int problem) { return kPoolA.contains(problem) ? 0 : kPoolB.contains(problem) ? 1 : 2; }

TEST(PracticeChosenSet, DrawsOnlyTheChosenProblemsPoolByPoolAndBringsBackTheirMisses) {
  const std::vector<std::vector<int>> kSets = {{7}, {2, 12}, {4, 5, 6}, {1, 3, 20}, {1, 2, 3, 4, 5, 6, 7, 8}};
  for (const std::vector<int>& set : kSets) {
    for (std::uint32_t seed : {3u, 11u}) {
      SCOPED_TRACE(::testing::Message() << "set of " << set.size() << " from " << set.front() << ", seed " << seed);
      SeededRandomSource random(seed);
      PracticeWindow w(random, Layout::Large, set);
      // The first problem shown is missed twice, the first time it is shown.
      int missed = 0;
      // The callback returns the number of wrong picks to make. Problem numbers start at 1, so a
      // zero in missed means that no problem has been chosen yet.
      const std::vector<int> shown = w.PlayToEnd([&](PracticeWindow& p) {
        if (missed != 0) return 0;
        missed = p.State().ProblemNum;
        return 2;
      });
      ASSERT_EQ(shown.size(), set.size() + 1);
      const std::vector<int> firstPass(shown.begin(), shown.end() - 1);
      EXPECT_EQ(std::set<int>(firstPass.begin(), firstPass.end()), std::set<int>(set.begin(), set.end()));
      // The pool index may stay or rise but not fall: the set 1, 3, 20 has to appear as 20, 1, 3.
      for (std::size_t i = 1; i < firstPass.size(); ++i) EXPECT_LE(PoolOf(firstPass[i - 1]), PoolOf(firstPass[i]));
      EXPECT_EQ(shown.back(), missed) << "the review pass";
      EXPECT_EQ(w.Message().substr(0, 16), "Congratulations!");
    }
  }
}

// The set is given only to the constructor. Load takes no list, so the window has to hold on to
// its set across Unload.
TEST(PracticeChosenSet, AReloadedWindowKeepsItsSet) {
  SeededRandomSource random(5);
  PracticeWindow w(random, Layout::Large, {9, 10});
  w.window.Unload();
  w.window.Load(w.surface, w.vaxis, 2);
  const std::vector<int> shown = w.PlayToEnd([](PracticeWindow&) { return 0; });
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()), (std::set<int>{9, 10}));
}

// Sends 1 to 3 by three routes, so the right number and both wrong ones are tried on each.
void PokeNumbers(PracticeWindow& w) {
  for (int n = 1; n <= 3; ++n) {
    w.Pick(n);
    w.window.ClickNumber(Control::lblAnsClick, n);
    w.window.ClickNumber(Control::lblGRAnsClick, n);
  }
}

TEST(PracticeInput, NumbersAreIgnoredAfterARightAnswerAndEverythingAfterTheClosingMessage) {
  SeededRandomSource random(3);
  PracticeWindow w(random);
  // The wrong pick puts a miss on record, so playing to the end also goes through a review pass.
  w.Solve(1);
  const Snapshot answered = w.Take();
  PokeNumbers(w);
  ExpectSame(w.Take(), answered);

  w.window.PressDefaultButton();
  w.PlayToEnd([](PracticeWindow&) { return 0; });
  ASSERT_EQ(w.State().ActionCode, kActionsEnded);
  const Snapshot closed = w.Take();
  PokeNumbers(w);
  EXPECT_FALSE(w.window.PressDefaultButton());
  w.window.ClickNextProblem();
  w.window.ClickReviewMissed();
  ExpectSame(w.Take(), closed);
}

TEST(PracticeInput, RepeatedNextProblemPressesShowOneProblem) {
  SeededRandomSource random(11);
  PracticeWindow w(random);
  w.Solve();
  w.window.ClickNextProblem();
  const Snapshot next = w.Take();
  // Pool A starts with 5 problems and two have been drawn by now. If the second press drew again,
  // the count would be 2.
  EXPECT_EQ(next.fields.poolA, 3);
  EXPECT_EQ(next.fields.tries, 0);
  w.window.ClickNextProblem();
  EXPECT_FALSE(w.window.PressDefaultButton());
  ExpectSame(w.Take(), next);
}

TEST(PracticeInput, SameWrongPickTwiceCountsTwiceAndShowsTheSameMessage) {
  SeededRandomSource random(5);
  PracticeWindow w(random);
  const int wrong = w.NumberOfSlot(2);
  w.Pick(wrong);
  const std::string first = w.Message();
  w.Pick(wrong);
  EXPECT_EQ(w.State().Tries, 2);
  EXPECT_EQ(w.Message(), first);
  EXPECT_TRUE(w.Visible(Control::lblNo, wrong));
  EXPECT_EQ(w.State().AcceptAnswer, -1);
}

// With misses on record the review is offered and the action code stays as it was; with none the
// practice closes.
TEST(PracticeEnd, NextProblemWithEveryListEmptyEndsThePass) {
  for (int missed : {0, 2}) {
    FlowBench b;
    b.state.MissedCount = static_cast<Int16>(missed);
    b.state.ActionCode = kNextProblem;
    ChooseNextProblem(b.ctx);
    EXPECT_EQ(b.surface.clears, 0) << "no problem is presented";
    EXPECT_EQ(b.view(Control::btnReviewMissed).visible, missed > 0);
    if (missed > 0) {
      EXPECT_EQ(b.view.defaultButton, Control::btnReviewMissed);
      EXPECT_EQ(b.state.ActionCode, kNextProblem);
    } else {
      EXPECT_EQ(b.state.ActionCode, kActionsEnded);
      EXPECT_TRUE(b.view(Control::lblErrorMess).visible);
    }
  }
}

TEST(PracticeMessage, AnEmptySecondLineGivesOneLine) {
  FlowBench b;
  // Has to be set before Present, because the problem's first message line is built from this
  // fragment. Once the second line is cleared, the line break before it must go as well.
  b.state.ShowsSomething = " shows something ";
  b.Present(7);
  b.state.Slot2Message2.clear();
  ASSERT_EQ(b.state.GraphNumber[2], 3);
  JudgeAnswer(b.ctx, 3);
  EXPECT_EQ(b.view(Control::lblErrorMess).text, "Graph 3 shows something getting");
}

}  // namespace
}  // namespace curvata::testing
