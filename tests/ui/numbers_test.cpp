/*
 * Checks the number rules at their edges: halves, negative values, values too large for the result
 * type, and random numbers that must stay below one.
 */
#include "ui/numbers.h"

#include <gtest/gtest.h>

#include "ui/random_source.h"
#include "ui/twips.h"

namespace curvata {
namespace {

TEST(Numbers, RoundsHalvesToEven) {
  struct Case {
    double in;
    int out;
  };
  // 186.5 and 319.5 both go to their even neighbour, 186 and 320, while values beyond the range of
  // int stop at its ends.
  for (const Case& c : {Case{186.5, 186}, Case{319.5, 320}, Case{-15.5, -16}, Case{-0.5, 0}, Case{2.5000001, 3},
                        Case{1e12, 2147483647}, Case{-1e12, -2147483647 - 1}}) {
    EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
  }
  EXPECT_EQ(RoundTo16(40000.0), 32767);
}

TEST(Numbers, WholePartIsFloorAndDivisionTruncates) {
  EXPECT_EQ(WholePart(-0.5), -1.0);
  EXPECT_EQ(WholePart(2.999), 2.0);
  EXPECT_EQ(IntDiv(3525, 2), 1762);
  // -31 / 2 is -15.5, which truncates to -15; a floor would give -16.
  EXPECT_EQ(IntDiv(-31, 2), -15);
}

// Every box, window place and size goes from twips to pixels by this one rule.
TEST(Numbers, TwipsBecomePixelsToTheNearestWithHalvesToEven) {
  struct Case {
    double twips;
    double twipsPerPixel;
    int pixels;
  };
  // 9642 / 12 is 803.5 and 9654 / 12 is 804.5, so both become 804.
  for (const Case& c : {Case{9630, 15, 642}, Case{9630, 12, 802}, Case{9642, 12, 804}, Case{9654, 12, 804},
                        Case{1095, 15, 73}, Case{7, 15, 0}, Case{8, 15, 1}, Case{-7.5, 15, 0}, Case{-2205, 15, -147},
                        Case{-2212.5, 15, -148}}) {
    EXPECT_EQ(PixelsOf(c.twips, c.twipsPerPixel), c.pixels) << c.twips << " at " << c.twipsPerPixel;
  }
}

TEST(RandomSource, StaysBelowOne) {
  EXPECT_LT(BelowOne(1.0), 1.0);
  EXPECT_GE(BelowOne(1.0), 0.999999);
  EXPECT_EQ(BelowOne(-0.1), 0.0);
  EXPECT_EQ(BelowOne(0.25), 0.25);
  ClockRandomSource random;
  // ASSERT ends the test at the first bad draw.
  for (int i = 0; i < 10000; ++i) {
    const double r = random.Next();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

}  // namespace
}  // namespace curvata
