/*
 * Checks the arithmetic that sizes and places windows, with no real window involved. Positions and
 * sizes are in twips and screens in pixels, joined by the twips per pixel in ScreenInfo. Flags are
 * 16-bit integers, with -1 for true and 0 for false.
 */
#include "shell/placement.h"

#include <gtest/gtest.h>

namespace curvata {
namespace {

TEST(ScreenTest, ChoosesTheSmallLayoutBelow1024By768) {
  struct Case {
    int w, h;
    std::int16_t small;
  };
  // One side below its limit is enough for the small layout; exactly 1024 by 768 is still large.
  for (const Case& c : {Case{1024, 768, 0}, Case{1023, 768, -1}, Case{1024, 767, -1}, Case{800, 600, -1},
                        Case{640, 480, -1}, Case{1920, 1080, 0}}) {
    EXPECT_EQ(ScreenTestSmall(ScreenInfo{c.w, c.h, 15, 15}), c.small) << c.w << "x" << c.h;
  }
  // At 120 DPI (12 twips per pixel) the test is still in pixels.
  EXPECT_EQ(ScreenTestSmall(ScreenInfo::FromDpi(1024, 768, 120, 120)), 0);
  EXPECT_EQ(ScreenTestSmall(ScreenInfo::FromDpi(1023, 768, 120, 120)), -1);
}

TEST(Placement, CentersWithRoundedDifferencesTruncatedAndTopClamped) {
  struct Case {
    double clientW, clientH, w, h, left, top;
  };
  // The difference is rounded, halved and cut toward zero: 11444 - 11475 = -31 gives -15. In the
  // last case 1.5 must count as 2 to give 1; halving it unrounded gives 0.75, cut to 0.
  for (const Case& c : {Case{15000, 9000, 11475, 9000, 1762, 0}, Case{11444, 8000, 11475, 7000, -15, 500},
                        Case{10000, 5000, 11475, 8625, -737, 0}, Case{12000, 9000, 11999.5, 8999.5, 0, 0},
                        Case{12000, 9000, 11998.5, 8998.5, 1, 1}}) {
    WindowPlace w{0, 0, c.w, c.h};
    CenterWindow(w, c.clientW, c.clientH);
    EXPECT_EQ(w.left, c.left) << c.clientW << " " << c.w;
    EXPECT_EQ(w.top, c.top) << c.clientH << " " << c.h;
  }
}

TEST(Placement, PlaceWindowMaximisesOnAShortScreen) {
  WindowPlace w{100, 100, 11475, 8625};
  PlaceWindow(w, ScreenInfo{640, 480, 15, 15}, 9600, 6000);
  EXPECT_EQ(w.state, WindowState::Maximized);
  EXPECT_EQ(w.left, 100);

  w.state = WindowState::Normal;
  // One pixel above 480 the window is centered instead: (12000 - 11475) / 2 = 262.
  PlaceWindow(w, ScreenInfo{800, 481, 15, 15}, 12000, 6000);
  EXPECT_EQ(w.state, WindowState::Normal);
  EXPECT_EQ(w.left, 262);
  EXPECT_EQ(w.top, 0);
}

TEST(Placement, CenterWindowOnceActsOnceAndOnlyInTheNormalState) {
  WindowPlace w{0, 0, 1000, 1000, WindowState::Maximized};
  std::int16_t centered = 0;
  CenterWindowOnce(w, centered, 5000, 5000);
  // The maximised call must leave the flag alone, or the later restore would never center the
  // window.
  EXPECT_EQ(centered, 0);
  EXPECT_EQ(w.left, 0);

  w.state = WindowState::Normal;
  CenterWindowOnce(w, centered, 5000, 5000);
  EXPECT_EQ(centered, -1);
  EXPECT_EQ(w.left, 2000);

  w.left = 77;  // moved by the user
  CenterWindowOnce(w, centered, 5000, 5000);
  EXPECT_EQ(w.left, 77);

  // A fresh flag at every call centers again, as the exercise window does.
  std::int16_t fresh = 0;
  CenterWindowOnce(w, fresh, 5000, 5000);
  EXPECT_EQ(w.left, 2000);
}

TEST(Placement, RestoredMainWindowOnA640By480Screen) {
  const WindowPlace w = RestoredMainWindow(ScreenInfo{640, 480, 15, 15});
  EXPECT_EQ(w.width, 9630);
  EXPECT_EQ(w.height, 7200);
  // The width is 30 twips more than the screen's 640 * 15 = 9600, so half of that hangs over on
  // the left.
  EXPECT_EQ(w.left, -15);
  EXPECT_EQ(w.top, 0);
}

}  // namespace
}  // namespace curvata
