#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <vector>

#include "exercise/problems/problem_bank.h"
#include "support/practice_harness.h"

namespace curvata::testing {
namespace {

bool IsOrdering(const List16<3>& list) {
  std::array<Int16, 3> v = {list[1], list[2], list[3]};
  std::sort(v.begin(), v.end());
  return v == std::array<Int16, 3>{1, 2, 3};
}

struct Shown {
  int problem;
  int right;
};

// Every problem shown in a whole practice with random misses, checked as it appears.
std::vector<Shown> PlayChecked(std::uint64_t seed) {
  SeededRandomSource random(seed);
  std::minstd_rand student(static_cast<std::uint32_t>(seed));
  PracticeWindow w(random);
  std::vector<Shown> shown;
  w.PlayToEnd([&](PracticeWindow& p) {
    const ExerciseState& s = p.State();
    EXPECT_TRUE(IsOrdering(s.GraphNumber));
    EXPECT_TRUE(IsOrdering(s.DrawOrder));
    if (s.ProblemNum == kFlatProblem) {
      EXPECT_EQ(s.GraphNumber, (List16<3>{0, 1, 3, 2}));
      EXPECT_EQ(s.DrawOrder, (List16<3>{0, 2, 3, 1}));
      EXPECT_EQ(p.surface.strokes.back().color, kRed) << "the flat curve is drawn last";
    }
    // The record keeps the number slot 1 had before the exchange of 15, 16 and 19.
    EXPECT_EQ(s.LastAnswer, EndsOnAxis(s.ProblemNum) ? s.GraphNumber[2] : s.GraphNumber[1]);
    shown.push_back({s.ProblemNum, s.GraphNumber[1]});
    return student() % 4 == 0 ? static_cast<int>(student() % 3) + 1 : 0;
  });
  return shown;
}

TEST(RepeatRule, NoRightAnswerThreeTimesInARowExceptWhereTheAxisProblemsAllowIt) {
  int guarded = 0;
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    const std::vector<Shown> shown = PlayChecked(seed);
    for (std::size_t i = 2; i < shown.size(); ++i) {
      const Shown& a = shown[i - 2];
      const Shown& b = shown[i - 1];
      const Shown& c = shown[i];
      if (EndsOnAxis(a.problem) || EndsOnAxis(b.problem) || a.right != b.right) continue;
      if (c.problem == kFlatProblem || EndsOnAxis(c.problem)) continue;
      ++guarded;
      EXPECT_NE(c.right, b.right) << "seed " << seed << ", problems " << a.problem << ", " << b.problem << ", "
                                  << c.problem;
    }
  }
  EXPECT_GT(guarded, 100) << "the runs must often reach the rule";
}

struct RepeatCase {
  int problem;
  Int16 lastAnswer, repeatAnswer;  // before the problem
  List16<3> numbers;               // after it is presented
  Int16 lastAfter, repeatAfter;
};

// The zero source numbers slots 1, 2, 3 as 1, 3, 2 before the rule.
constexpr RepeatCase kRepeatCases[] = {
    {7, 1, 1, {0, 3, 1, 2}, 3, 0},   // 1 twice before: moved off slot 1
    {7, 1, 0, {0, 1, 3, 2}, 1, 1},   // 1 once before: stays, and is now recorded twice
    {5, 1, 1, {0, 1, 3, 2}, 1, 1},   // fixed numbering: stays 1, still recorded
    {15, 1, 1, {0, 1, 3, 2}, 3, 0},  // moved off, then exchanged back after the record
    {16, 0, 0, {0, 3, 1, 2}, 1, 0},  // exchanged after the record: the record keeps 1
    {19, 1, 0, {0, 3, 1, 2}, 1, 1},
};

TEST(RepeatRule, BookkeepingAndTheExchangeOfTheAxisProblems) {
  for (const RepeatCase& c : kRepeatCases) {
    FlowBench b;
    b.state.LastAnswer = c.lastAnswer;
    b.state.RepeatAnswer = c.repeatAnswer;
    b.Present(c.problem);
    EXPECT_EQ(b.state.GraphNumber, c.numbers) << "problem " << c.problem;
    EXPECT_EQ(b.state.LastAnswer, c.lastAfter) << "problem " << c.problem;
    EXPECT_EQ(b.state.RepeatAnswer, c.repeatAfter) << "problem " << c.problem;
  }
}

}  // namespace
}  // namespace curvata::testing
