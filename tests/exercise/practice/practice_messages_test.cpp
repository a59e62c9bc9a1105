/*
 * Picks both wrong graphs and then the right one for each of the 20 problems, in both layouts, and
 * compares the story and messages with the rows of ProblemTable. The checks run inside the
 * PlayToEnd callback, while the problem is still on show.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "support/practice_harness.h"
#include "support/problem_table.h"

namespace curvata::testing {
namespace {

std::string Shown(int number, const MessageLines& lines) {
  return "Graph " + std::to_string(number) + lines.first + '\r' + lines.second;
}

TEST(PracticeMessages, EveryWrongPickShowsItsMessageAndOnlyTheSmallLayoutFramesIt) {
  for (Layout layout : {Layout::Large, Layout::Small}) {
    const bool small = layout == Layout::Small;
    SeededRandomSource random(19);
    PracticeWindow w(random, layout);
    std::set<int> seen;
    w.PlayToEnd([&](PracticeWindow& p) {
      const int problem = p.State().ProblemNum;
      EXPECT_FALSE(p.Visible(Control::lblErrorMess)) << "a new problem hides the last message";
      if (!seen.insert(problem).second) return 0;  // the review pass only finishes the practice
      // Problems count from 1 and table rows from 0, so problem 20 reads row 19.
      const ProblemRow& texts = ProblemTable()[static_cast<std::size_t>(problem - 1)];
      for (int n = 1; n <= 3; ++n) EXPECT_TRUE(p.Visible(Control::lblGRAnsClick, n));
      EXPECT_EQ(p.View()(Control::lblStory).text, texts.story);
      // Slot 1 is the right answer. Slots 2 and 3 are the wrong ones, and their numbers on screen
      // vary, hence NumberOfSlot.
      for (int slot : {2, 3}) {
        const int picked = p.NumberOfSlot(slot);
        p.Pick(picked);
        EXPECT_EQ(p.Message(), Shown(picked, slot == 2 ? texts.slot2 : texts.slot3)) << "problem " << problem;
        EXPECT_TRUE(p.Visible(Control::lblErrorMess));
        EXPECT_EQ(p.View()(Control::lblErrorMess).border, small);
      }
      // Only the latest wrong pick is marked.
      EXPECT_TRUE(p.Visible(Control::lblNo, p.NumberOfSlot(3)));
      EXPECT_FALSE(p.Visible(Control::lblNo, p.NumberOfSlot(2)));
      p.Pick(p.NumberOfSlot(1));
      EXPECT_EQ(p.Message(), "");
      // After the right pick the label stays visible but is empty and has no frame, even in the
      // small layout.
      EXPECT_TRUE(p.Visible(Control::lblErrorMess));
      EXPECT_FALSE(p.View()(Control::lblErrorMess).border);
      EXPECT_FALSE(p.Visible(Control::lblNo, p.NumberOfSlot(3)));
      for (int n = 1; n <= 3; ++n) EXPECT_FALSE(p.Visible(Control::lblGRAnsClick, n)) << "only the right curve stays";
      return 0;
    });
    EXPECT_EQ(seen.size(), 20u);
  }
}

}  // namespace
}  // namespace curvata::testing
