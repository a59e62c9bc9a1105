/*
 * Checks the problem bank by setting up a state filled with marker values and looking at both what
 * changed and what did not. The table gives the expected values for each problem; the markers
 * reveal a write to a field that should have been left alone. Further cases cover how the messages
 * are put together and numbers outside the bank.
 */
#include "exercise/problems/problem_bank.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "support/problem_table.h"

namespace curvata {
namespace {

using testing::kDefault;
using testing::ProblemTable;
using testing::ProblemRow;
using testing::Special;

// Fields the set-up may leave alone, filled with values no problem gives.
ExerciseState Marked() {
  ExerciseState s;
  s.HAxisLabel = "across";
  s.VAxisLabel = "up";
  s.ShowsSomething = " shows something ";
  s.StoryText = "story";
  // Element 0 is padding, as slots count from 1. The shape 99 is outside the bank's 1 to 20, so a
  // slot left unwritten cannot match a row.
  s.CurveShape = {0, 99, 99, 99};
  s.GraphNumber = {0, 7, 8, 9};
  s.DrawOrder = {0, 4, 5, 6};
  // Starts at 1 so that the 0 written for a special problem can be told from no write.
  s.AxisRedraw = 1;
  s.DrawOnAxis = 1;
  s.ProblemNum = 33;
  return s;
}

TEST(ProblemBank, EachProblemWritesItsRowAndNoOtherField) {
  for (int n = 1; n <= kProblemCount; ++n) {
    const ProblemRow& row = ProblemTable()[static_cast<std::size_t>(n - 1)];
    ExerciseState s = Marked();
    SetUpProblem(s, n);
    SCOPED_TRACE("problem " + std::to_string(n));
    EXPECT_EQ(s.StoryText, row.story);
    EXPECT_EQ(s.HAxisLabel, row.across == kDefault ? "across" : *row.across);
    EXPECT_EQ(s.VAxisLabel, row.up == kDefault ? "up" : *row.up);
    EXPECT_EQ(s.CurveShape[1], n);
    for (std::size_t k = 1; k <= 3; ++k) {
      EXPECT_EQ(s.CurveShape[k], row.shapes[k - 1]) << "slot " << k;
      EXPECT_EQ(s.LabelX[k], row.anchors[k - 1].x) << "slot " << k;
      EXPECT_EQ(s.LabelY[k], row.anchors[k - 1].y) << "slot " << k;
    }
    EXPECT_EQ(s.Slot2Message1, row.slot2.first);
    EXPECT_EQ(s.Slot2Message2, row.slot2.second);
    EXPECT_EQ(s.Slot3Message1, row.slot3.first);
    EXPECT_EQ(s.Slot3Message2, row.slot3.second);

    EXPECT_EQ(s.AxisRedraw, row.special == Special::None ? 1 : 0);
    // Only the flat problem fixes its numbers, giving slot 2 the number 3 and slot 3 the number 2;
    // elsewhere the marker 7, 8, 9 must survive.
    EXPECT_EQ(s.GraphNumber, (row.special == Special::Flat ? List16<3>{0, 1, 3, 2} : List16<3>{0, 7, 8, 9}));
    EXPECT_EQ(s.DrawOrder, (List16<3>{0, 4, 5, 6}));
    EXPECT_EQ(s.DrawOnAxis, 1);
    EXPECT_EQ(s.ProblemNum, 33);
    EXPECT_EQ(s.ShowsSomething, " shows something ");
  }
}

TEST(ProblemBank, FirstLinesFollowTheFragmentOnRecordAndCopiesFollowSlot2) {
  ExerciseState s = Marked();
  // An unusual fragment shows which first lines are built from the state's text and which are
  // fixed: problem 1 picks it up, problem 9 does not.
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
  // The same state is used again, so the texts of problem 11 must be overwritten in both slots.
  SetUpProblem(s, 12);
  EXPECT_EQ(s.Slot3Message1, s.Slot2Message1);
  EXPECT_EQ(s.Slot3Message2, s.Slot2Message2);
  EXPECT_EQ(s.Slot3Message2, "less money than you started with.");
}

TEST(ProblemBank, NumbersOutsideTheBankChangeNothing) {
  // 0 and 21 lie just past either end of the bank.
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
