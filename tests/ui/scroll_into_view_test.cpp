/*
 * Checks the signed distance a view must scroll to show a range, one row of numbers per case.
 */
#include "ui/scroll_into_view.h"

#include <gtest/gtest.h>

namespace curvata {
namespace {

TEST(ScrollToShow, MovesTheLeastDistance) {
  struct Case {
    int lo, hi, viewLo, viewHi, move;
    const char* what;
  };
  // For 18 to 689 in a view of 626, aligning the ends would give 63 and hide the start, so the
  // start wins with 18.
  const Case cases[] = {
      {10, 20, 0, 100, 0, "already in view"},
      {0, 100, 0, 100, 0, "exactly the view"},
      {-26, 400, 0, 786, -26, "left of the view: back to its start"},
      {700, 852, 0, 786, 66, "past the view: on to its end"},
      {411, 488, 0, 400, 88, "the answer row below a short view"},
      {18, 689, 0, 626, 18, "longer than the view: its start"},
      {-44, 689, 0, 626, -44, "longer than the view, starting before it: its start"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScrollToShow(c.lo, c.hi, c.viewLo, c.viewHi), c.move) << c.what;
}

}  // namespace
}  // namespace curvata
