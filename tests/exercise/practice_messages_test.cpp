/*
 * Holds the story and wrong-answer texts of all 20 problems and checks that the practice window
 * shows them in both layouts. PlayToEnd calls the test's callback for each problem on show; the
 * callback picks the two wrong graphs, then the right one, and compares labels, marks and frame
 * after the picks. Since every problem is missed on its first showing, each comes back in a review
 * pass, where the callback makes no further picks of its own.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "exercise/practice_harness.h"

namespace curvata::testing {
namespace {

// One message in its two halves. The first starts with a space because it is put straight after
// the graph's number.
struct Lines {
  const char* first;
  const char* second;
};

// There is no entry for slot 1: that is the right answer, and it leaves an empty message.
struct ProblemTexts {
  const char* story;
  Lines slot2;
  Lines slot3;
};

// What the student reads for problems 1 to 20.
constexpr ProblemTexts kTexts[] = {
    {"A car stops at a stop sign, then moves on.",
     {" shows something speeding up", "then slowing down."},
     {" shows something getting", "constantly faster."}},
    {"A wagon is given a push and coasts to a stop.",
     {" shows something stopping", "very suddenly."},
     {" shows something going", "alternately faster and slower."}},
    {"Climbing a hill and sledding down.",
     {" shows something speeding up", "then slowing down."},
     {" shows something constantly", "slowing down."}},
    {"Bicycle up a steep hill and down the other side.",
     {" shows something speeding up", "then slowing down."},
     {" shows something speeding up", "then stopping suddenly."}},
    {"A dog sleeping in the sun.",
     {" shows something getting", "constantly faster."},
     {" shows something moving", "to a stop."}},
    {"Growth of a tree over several years.",
     {" shows something getting", "alternately taller and shorter."},
     {" shows something getting", "shorter."}},
    {"Sand castle being washed away by the waves.",
     {" shows something getting", "shorter then taller."},
     {" shows something staying", "the same height."}},
    {"Water draining from a bathtub.",
     {" shows something getting", "rapidly deeper."},
     {" shows something getting", "gradually deeper."}},
    {"Area of a square.",
     {" says the area is the same", "no matter how long the sides are."},
     {" says that longer sides", "make the area smaller."}},
    {"Water level of a river through seasonal rains and dry spells.",
     {" shows a constant water level", "followed by a sudden flood."},
     {" shows the river draining", "until it is empty."}},
    {"Gasoline use during travel on flat land.",
     {" says that short distances", "take more gas than long ones."},
     {" says that short distances", "take as much gas as long ones."}},
    {"Income from a job with an hourly wage.",
     {" shows you ending with", "less money than you started with."},
     {" shows you ending with", "less money than you started with."}},
    {"A burning candle.",
     {" shows something staying the", "same length then suddenly getting shorter."},
     {" shows something getting", "shorter then longer."}},
    {"Airplane circling at constant speed.",
     {" shows something going", "alternately faster and slower."},
     {" shows something slowing down", "then speeding up."}},
    {"A wagon rolls down a hill into a tree.",
     {" shows something gradually", "slowing to a stop."},
     {" shows something slowing down", "then speeding up."}},
    {"Speeding car crashing into a solid wall.",
     {" shows something moving", "at constant speed, then faster."},
     {" shows something slowing", "to a stop, then starting up again."}},
    {"A seat on a ferris wheel.",
     {" shows something moving", "to the ground and staying there."},
     {" shows something moving", "erratically."}},
    {"Yo-yo moving up and down rhythmically.",
     {" shows something rising", "then dropping suddenly to the ground."},
     {" shows something sitting", "at a constant height."}},
    {"A marble rolling to a stop.",
     {" shows something getting", "rapidly faster."},
     {" shows something going", "alternately faster and slower."}},
    {"A car slowing down then speeding up.",
     {" shows something speeding up", "then slowing down."},
     {" shows something getting", "constantly faster."}},
};

// Problem 7 with slot 2 numbered 3 gives "Graph 3 shows something getting", a carriage return,
// then "shorter then taller."
std::string Shown(int number, const Lines& lines) {
  return "Graph " + std::to_string(number) + lines.first + '\r' + lines.second;
}

TEST(PracticeMessages, EveryWrongPickShowsItsMessageAndOnlyTheSmallLayoutFramesIt) {
  for (Layout layout : {Layout::Large, Layout::Small}) {
    const bool small = layout == Layout::Small;
    SeededRandom random(19);
    PracticeWindow w(random, layout);
    // Problems already checked in this layout. It starts empty for each layout, so the small one
    // gets the full check too.
    std::set<int> seen;
    w.PlayToEnd([&](PracticeWindow& p) {
      const int problem = p.State().ProblemNum;
      EXPECT_FALSE(p.Visible(Control::lblErrorMess)) << "a new problem hides the last message";
      if (!seen.insert(problem).second) return 0;  // the review pass only finishes the practice
      // The rows stand in problem order from index 0, so problem 7 reads kTexts[6]. Moving a row
      // would pair a story with the wrong problem.
      const ProblemTexts& texts = kTexts[problem - 1];
      for (int n = 1; n <= 3; ++n) EXPECT_TRUE(p.Visible(Control::lblGRAnsClick, n));
      EXPECT_EQ(p.View()(Control::lblStory).text, texts.story);
      for (int slot : {2, 3}) {
        // A slot is a fixed role, while the number the student sees for it changes from one
        // showing to the next. The pick and the expected text both need the number.
        const int picked = p.NumberOfSlot(slot);
        p.Pick(picked);
        // In problem 12 both wrong slots have the same two lines, so only the graph number tells
        // their messages apart.
        EXPECT_EQ(p.Message(), Shown(picked, slot == 2 ? texts.slot2 : texts.slot3)) << "problem " << problem;
        EXPECT_TRUE(p.Visible(Control::lblErrorMess));
        EXPECT_EQ(p.View()(Control::lblErrorMess).border, small);
      }
      // Only the latest wrong pick is marked.
      EXPECT_TRUE(p.Visible(Control::lblNo, p.NumberOfSlot(3)));
      // Slot 3 was picked last, so the mark left by slot 2 must be gone.
      EXPECT_FALSE(p.Visible(Control::lblNo, p.NumberOfSlot(2)));
      p.Pick(p.NumberOfSlot(1));
      EXPECT_EQ(p.Message(), "");
      // The right pick empties the label and takes its frame away but doesn't hide it. It is
      // hidden only when the next problem comes up, as the check at the top of the callback
      // expects.
      EXPECT_TRUE(p.Visible(Control::lblErrorMess));
      EXPECT_FALSE(p.View()(Control::lblErrorMess).border);
      EXPECT_FALSE(p.Visible(Control::lblNo, p.NumberOfSlot(3)));
      for (int n = 1; n <= 3; ++n) EXPECT_FALSE(p.Visible(Control::lblGRAnsClick, n)) << "only the right curve stays";
      return 0;
    });
    // Without this count, a practice that ended early would pass, because the checks above run
    // only for problems that are shown.
    EXPECT_EQ(seen.size(), 20u);
  }
}

}  // namespace
}  // namespace curvata::testing
