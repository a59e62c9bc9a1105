/*
 * Tables of spans and views check how far a view must scroll along one axis, as a signed distance:
 * negative toward lower coordinates, zero to stay put. The first test places one span; the second
 * chooses which spans of a ranked list to show together.
 */
#include "ui/scroll_into_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace curvata {
namespace {

TEST(ScrollToShow, MovesTheLeastDistance) {
  struct Case {
    int lo, hi, viewLo, viewHi, move;
    const char* what;
  };
  // Past the view's end the move is hi - viewHi, as 852 - 786 = 66; before its start, or when too
  // long, it is lo - viewLo.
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

// A window wider than its view: what the student presses first, then the graph's left edge,
// then what they read. Figures from the small layout in a 640 x 480 screen's 626 pixels.
TEST(ScrollToShowParts, ShowsWholeWhatMattersMostThatFits) {
  struct Case {
    // Most important first; a part that would stretch the joined span beyond the view is skipped,
    // and later ones are still tried.
    std::vector<Span> parts;
    int viewLo, viewHi, move;
    const char* what;
  };
  // In the third case 112 to 680 takes 568 of 626 pixels; adding 18 would need 662, but adding 712
  // needs only 600, so the move is 712 - 626 = 86.
  const Case cases[] = {
      {{{344, 415}, {112, 132}, {162, 712}}, 140, 766, -28, "the options, the caption and the story fit: back to the caption"},
      {{{344, 415}, {112, 132}, {162, 712}}, 0, 626, 86, "the same from the window's left: on to the story's end"},
      {{{600, 680}, {112, 132}, {18, 296}, {162, 712}}, 0, 626, 86,
       "Continue and the caption; the message at the far left does not fit with them and is passed over"},
      {{{622, 699}, {112, 132}, {19, 60}}, 0, 626, 73, "Next Story whole, not cut at the view's edge"},
      {{{10, 20}, {}, {30, 40}}, 0, 100, 0, "empty parts are passed over"},
      {{{0, 900}, {10, 20}}, 50, 676, -50, "a first part longer than the view: its start"},
      {{}, 0, 100, 0, "nothing to show: no move"},
  };
  for (const Case& c : cases) EXPECT_EQ(ScrollToShowParts(c.parts, c.viewLo, c.viewHi), c.move) << c.what;
}

}  // namespace
}  // namespace curvata
