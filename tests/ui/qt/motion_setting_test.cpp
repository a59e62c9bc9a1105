// The desktop's wish for less motion, read from GNOME's and KDE's own settings as a student's
// desktop keeps them.
#include "ui/qt/motion_setting.h"

#include <gtest/gtest.h>

#include "support/desktop_settings.h"

namespace curvata {
namespace {

using testing::DesktopSettings;

TEST(MotionSetting, ADesktopThatSaysNothingLetsThingsMove) {
  const DesktopSettings desktop(true);
  EXPECT_FALSE(DesktopAsksForLessMotion());
}

TEST(MotionSetting, GnomesAnimationsSwitchedOffAskForLessMotion) {
  const DesktopSettings desktop(true);
  desktop.Gnome("true");
  EXPECT_FALSE(DesktopAsksForLessMotion());
  desktop.Gnome("false");
  EXPECT_TRUE(DesktopAsksForLessMotion());
}

TEST(MotionSetting, KdesInstantAnimationsAskForLessMotion) {
  const DesktopSettings desktop(true);
  desktop.Kde("0.5");
  EXPECT_FALSE(DesktopAsksForLessMotion());
  desktop.Kde("0");
  EXPECT_TRUE(DesktopAsksForLessMotion());
}

}  // namespace
}  // namespace curvata
