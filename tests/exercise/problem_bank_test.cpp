/*
 * Calls SetUpProblem on a state filled with marker values and checks which fields each problem
 * writes and which it leaves alone. Any marker still there afterwards shows that the field wasn't
 * touched. Further tests cover how the message lines are built and what happens to numbers outside
 * 1 to 20.
 */
#include "exercise/problem_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace curvata {
namespace {

// Fields the set-up may leave alone, filled with values no problem gives.
ExerciseState Marked() {
  // Index 0 of the three lists is unused; slots run from 1 to 3.
  ExerciseState s;
  s.HAxisLabel = "across";
  s.VAxisLabel = "up";
  s.ShowsSomething = " shows something ";
  s.StoryText = "story";
  s.CurveShape = {0, 99, 99, 99};
  s.GraphNumber = {0, 7, 8, 9};
  s.DrawOrder = {0, 4, 5, 6};
  s.AxisRedraw = 1;
  s.DrawOnAxis = 1;
  s.ProblemNum = 33;
  return s;
}

// Captions the bank gives; the other problems keep what the flow set before the set-up.
const std::map<int, std::pair<const char*, const char*>> kCaptions = {
    {6, {"across", "height"}},
    {7, {"across", "height"}},
    {8, {"across", "depth"}},
    {9, {"length of side", "area"}},
    {10, {"across", "water level"}},
    {11, {"distance travelled", "gas used"}},
    {12, {"hours worked", "total income"}},
    {13, {"across", "length"}},
    {17, {"across", "height"}},
    {18, {"across", "height"}},
};

// Slot 1 always gets the problem's own curve, and slots 2 and 3 borrow curves from other problems.
TEST(ProblemBank, EachProblemWritesItsOwnFieldsAndNoOthers) {
  std::set<std::string> stories;
  for (int n = 1; n <= kProblemCount; ++n) {
    ExerciseState s = Marked();
    SetUpProblem(s, n);
    SCOPED_TRACE("problem " + std::to_string(n));
    EXPECT_EQ(s.CurveShape[1], n);
    for (int k = 2; k <= 3; ++k) {
      EXPECT_NE(s.CurveShape[k], n);
      EXPECT_GE(s.CurveShape[k], 1);
      EXPECT_LE(s.CurveShape[k], kProblemCount);
    }
    for (int k = 1; k <= 3; ++k) {
      EXPECT_GE(s.LabelX[k], 0);
      EXPECT_LE(s.LabelX[k], 100);
      EXPECT_GE(s.LabelY[k], 0);
      EXPECT_LE(s.LabelY[k], 100);
    }
    stories.insert(s.StoryText);
    const auto caption = kCaptions.find(n);
    // A problem without a row in kCaptions has to keep both marker captions.
    const auto expected = caption == kCaptions.end() ? std::pair{"across", "up"} : caption->second;
    EXPECT_EQ(s.HAxisLabel, expected.first);
    EXPECT_EQ(s.VAxisLabel, expected.second);

    const bool flat = n == 5;
    // These four problems turn AxisRedraw from the marker 1 to 0; the others leave it at 1.
    const bool onAxis = flat || n == 15 || n == 16 || n == 19;
    EXPECT_EQ(s.AxisRedraw, onAxis ? 0 : 1);
    // Only problem 5 writes its own numbering. Elsewhere the markers 7, 8, 9 survive.
    EXPECT_EQ(s.GraphNumber, (flat ? List16<3>{0, 1, 3, 2} : List16<3>{0, 7, 8, 9}));
    EXPECT_EQ(s.DrawOrder, (List16<3>{0, 4, 5, 6}));
    EXPECT_EQ(s.DrawOnAxis, 1);
    EXPECT_EQ(s.ProblemNum, 33);
    EXPECT_EQ(s.ShowsSomething, " shows something ");
  }
  // A set drops repeats, so two problems sharing a story would bring this below 20.
  EXPECT_EQ(stories.size(), 20u);
}

// The fragment is read from the state at set-up time. Problems 9 and 11 have complete first lines
// and ignore it.
TEST(ProblemBank, FirstLinesFollowTheFragmentOnRecordAndCopiesFollowSlot2) {
  ExerciseState s = Marked();
  s.ShowsSomething = "<fragment>";
  const std::map<int, std::pair<std::string, std::string>> kFirstLines = {
      {1, {"<fragment>speeding up", "<fragment>getting"}},
      {4, {"<fragment>speeding up", "<fragment>speeding up"}},
      {9, {" says the area is the same", " says that longer sides"}},
      {11, {" says that short distances", " says that short distances"}},
  };
  for (const auto& [n, lines] : kFirstLines) {
    SetUpProblem(s, n);
    EXPECT_EQ(s.Slot2Message1, lines.first) << n;
    EXPECT_EQ(s.Slot3Message1, lines.second) << n;
  }
  SetUpProblem(s, 12);
  EXPECT_EQ(s.Slot3Message1, s.Slot2Message1);
  EXPECT_EQ(s.Slot3Message2, s.Slot2Message2);
  EXPECT_EQ(s.Slot3Message2, "less money than you started with.");
}

TEST(ProblemBank, NumbersOutsideTheBankChangeNothing) {
  // Both sides of the range: 0 and 21 lie directly next to the valid numbers 1 to 20.
  for (int n : {-1, 0, 21}) {
    ExerciseState s = Marked();
    SetUpProblem(s, n);
    EXPECT_EQ(s.StoryText, "story");
    EXPECT_EQ(s.CurveShape, (List16<3>{0, 99, 99, 99}));
    EXPECT_EQ(s.HAxisLabel, "across");
    EXPECT_TRUE(s.Slot2Message1.empty());
  }
}

}  // namespace
}  // namespace curvata
