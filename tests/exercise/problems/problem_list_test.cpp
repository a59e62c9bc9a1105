/*
 * Checks that typed problem lists are parsed into sorted numbers without repeats, and that numbers
 * are written back in short form.
 */
#include "exercise/problems/problem_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace curvata {
namespace {

// Both ends are included; a first above last gives an empty list.
std::vector<int> Numbers(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

TEST(ProblemList, RangesAndRepeatsBecomeOneAscendingList) {
  EXPECT_EQ(ParseProblemList("20,1-3,2").problems, (std::vector<int>{1, 2, 3, 20}));
  EXPECT_EQ(ParseProblemList("5-5").problems, (std::vector<int>{5}));
  EXPECT_EQ(ParseProblemList(" 1, 4 ,7 - 9").problems, (std::vector<int>{1, 4, 7, 8, 9})) << "blanks around numbers";
  EXPECT_EQ(ParseProblemList("1-20").problems, Numbers(1, 20));
  EXPECT_EQ(ParseProblemList("").error, "an empty item; write numbers and ranges such as 1,4,7-10");
  EXPECT_EQ(FormatProblemList(Numbers(1, 20)), "1-20");
  // Two neighbours stay apart as 4,5, while the run of three becomes 11-13.
  EXPECT_EQ(FormatProblemList({4, 5, 9, 11, 12, 13}), "4,5,9,11-13");
}

}  // namespace
}  // namespace curvata
