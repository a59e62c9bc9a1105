// Windows leave nothing behind: after every round of opening and closing the
// exercise, welcome and About windows, the program holds exactly the objects and
// widgets it held after the first round. The sanitizer build adds LeakSanitizer's check at exit.
#include <gtest/gtest.h>

#include "support/shown_main_window.h"
#include "support/window_cycle.h"

namespace curvata {
namespace {

constexpr int kCycles = 40;

TEST(WindowLifetime, OpeningAndClosingEveryWindowLeavesNothingBehind) {
  for (const ScreenInfo& screen : {kLargeScreen, kSmallScreen}) {
    SCOPED_TRACE(screen.heightPx);
    Shown s(screen);
    testing::WindowCycle(s.window, screen);  // the first round creates what lives for the run
    const testing::Holdings first = testing::HoldingsOf(s.window);
    for (int cycle = 2; cycle <= kCycles; ++cycle) {
      testing::WindowCycle(s.window, screen);
      const testing::Holdings now = testing::HoldingsOf(s.window);
      ASSERT_EQ(now.objects, first.objects) << "objects after round " << cycle;
      ASSERT_EQ(now.widgets, first.widgets) << "widgets after round " << cycle;
    }
    EXPECT_TRUE(s.window.mdiArea()->subWindowList().isEmpty());
  }
}

}  // namespace
}  // namespace curvata
