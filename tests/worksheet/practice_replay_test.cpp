/*
 * Plays the practice through once from a seed and checks the list of problems a worksheet is made
 * from: their order, answers, wrong-pick messages, label positions and captions. PlayFirstPass
 * supplies that list to each test, and a live practice window run from the same seed serves as the
 * reference for it. The last test cuts a selection out of the list with Keep.
 */
#include "worksheet/practice_replay.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/practice_harness.h"
#include "ui/seeded_random.h"

namespace curvata::testing {
namespace {

// Covers the half-open range [from, to), which must lie within the list. The set ignores order,
// but five entries yielding five different numbers also proves that none repeats.
std::set<int> Problems(const std::vector<SheetProblem>& played, std::size_t from, std::size_t to) {
  std::set<int> s;
  for (std::size_t i = from; i < to; ++i) s.insert(played[i].problem);
  return s;
}

// The result refers into the list, so the list must outlive it. An absent problem throws, which
// fails the test.
const SheetProblem& Find(const std::vector<SheetProblem>& played, int problem) {
  for (const SheetProblem& p : played) {
    if (p.problem == problem) return p;
  }
  throw std::out_of_range("problem not played");
}

TEST(PracticeReplay, TheSheetHoldsTheFirstPassInThePracticeOrder) {
  for (std::uint32_t seed : {0u, 1u, 42u, 4294967295u}) {
    RecordingCaptionBox vaxis;
    const std::vector<SheetProblem> played = PlayFirstPass(seed, vaxis);
    // The fixed ranges below read up to index 19, so a shorter list must stop the test here.
    ASSERT_EQ(played.size(), 20u);
    EXPECT_EQ(Problems(played, 0, 5), (std::set<int>{2, 12, 13, 19, 20}));
    EXPECT_EQ(Problems(played, 5, 13), (std::set<int>{1, 7, 8, 10, 11, 14, 16, 18}));
    EXPECT_EQ(Problems(played, 13, 20), (std::set<int>{3, 4, 5, 6, 9, 15, 17}));

    // A student who never misses sees the same problems with the same numbers.
    SeededRandomSource random(seed);
    PracticeWindow student(random);
    std::size_t i = 0;
    student.PlayToEnd([&](PracticeWindow& w) {
      EXPECT_EQ(w.State().ProblemNum, played[i].problem) << "seed " << seed << ", problem " << i + 1;
      EXPECT_EQ(w.NumberOfSlot(1), played[i].right) << "seed " << seed << ", problem " << played[i].problem;
      EXPECT_EQ(w.View()(Control::lblStory).text, played[i].story);
      ++i;
      return 0;
    });
    // Catches a window that ends early, when the comparisons above would merely run fewer times.
    EXPECT_EQ(i, 20u);
  }
}

TEST(PracticeReplay, ProblemFiveIsGraphOneDrawnLastAndItsWrongPicksSayWhatThePracticeSays) {
  for (std::uint32_t seed = 0; seed < 20; ++seed) {
    RecordingCaptionBox vaxis;
    const std::vector<SheetProblem> played = PlayFirstPass(seed, vaxis);
    const SheetProblem& dog = Find(played, 5);
    EXPECT_EQ(dog.story, "A dog sleeping in the sun.");
    EXPECT_EQ(dog.right, 1);
    EXPECT_EQ(dog.strokes.back().color, kRed) << "the flat curve is drawn last";
    ASSERT_EQ(dog.wrong.size(), 2u);
    EXPECT_EQ(dog.wrong[0].number, 2);
    EXPECT_EQ(dog.wrong[0].line1, "Graph 2 shows something moving");
    EXPECT_EQ(dog.wrong[0].line2, "to a stop.");
    EXPECT_EQ(dog.wrong[1].number, 3);
    EXPECT_EQ(dog.wrong[1].line1, "Graph 3 shows something getting");
    EXPECT_EQ(dog.wrong[1].line2, "constantly faster.");
  }
}

TEST(PracticeReplay, NumbersAndCaptionsStandWhereTheWindowPutThem) {
  RecordingCaptionBox vaxis;
  const std::vector<SheetProblem> played = PlayFirstPass(3, vaxis);
  // Problem 1's correct curve has its label anchor at (5, 56) percent of the 568 x 350 frame from (96, 386).
  const SheetProblem& car = Find(played, 1);
  // Across, 96 + 0.05 x 568 = 124.4, expected as 124; the height counts upward from 386, so 386 -
  // 0.56 x 350 = 190. The array is indexed by graph number.
  EXPECT_EQ(car.numberAt[static_cast<std::size_t>(car.right)], (PointF{124, 190}));
  EXPECT_EQ(car.hCaption, "time");
  // "total income" is printed a letter a line, centered in the 291-unit picture: 20-unit lines start at 25.5.
  const SheetProblem& wage = Find(played, 12);
  EXPECT_EQ(wage.hCaption, "hours worked");
  std::string letters;
  for (const PrintedLine& line : wage.vCaption) letters += line.text;
  EXPECT_EQ(letters, "total income");
  // The space takes a line too: 12 x 20 = 240 units, leaving (291 - 240) / 2 = 25.5 above the
  // first line.
  ASSERT_EQ(wage.vCaption.size(), 12u);
  EXPECT_FLOAT_EQ(wage.vCaption.front().at.y, 25.5f);
  EXPECT_FLOAT_EQ(wage.vCaption.back().at.y, 25.5f + 11 * 20);
  for (const SheetProblem& p : played) {
    ASSERT_EQ(p.wrong.size(), 2u);
    for (const WrongPick& pick : p.wrong) {
      EXPECT_NE(pick.number, p.right);
      // Searching backward from position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(pick.line1.rfind("Graph " + std::to_string(pick.number) + " ", 0), 0u) << pick.line1;
      EXPECT_FALSE(pick.line2.empty());
    }
  }
}

TEST(PracticeReplay, KeepTakesOnlyTheChosenProblemsInThePlayedOrder) {
  RecordingCaptionBox vaxis;
  const std::vector<SheetProblem> played = PlayFirstPass(9, vaxis);
  const std::vector<int> chosen = {1, 4, 7, 8, 9, 10};
  const std::vector<SheetProblem> kept = Keep(played, chosen);
  // Built by walking the played list, so it carries that order and not the ascending one of the
  // chosen numbers.
  std::vector<int> expected;
  for (const SheetProblem& p : played) {
    if (std::find(chosen.begin(), chosen.end(), p.problem) != chosen.end()) expected.push_back(p.problem);
  }
  std::vector<int> got;
  for (const SheetProblem& p : kept) got.push_back(p.problem);
  EXPECT_EQ(got, expected);
  // A chosen problem that was not played would be absent from both lists, and only this count
  // would show it.
  EXPECT_EQ(got.size(), chosen.size());
}

}  // namespace
}  // namespace curvata::testing
