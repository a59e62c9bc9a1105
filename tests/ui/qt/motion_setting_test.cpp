// The desktop's wish for less motion, read from GNOME's and KDE's own settings as a student's
// desktop keeps them: a stand-in gsettings on the path, a kdeglobals in the config folder.
#include "ui/qt/motion_setting.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace curvata {
namespace {

class MotionSetting : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    path_ = qgetenv("PATH");
    config_ = qgetenv("XDG_CONFIG_HOME");
    QDir(home_.path()).mkpath(QStringLiteral("bin"));
    QDir(home_.path()).mkpath(QStringLiteral("config"));
    qputenv("PATH", (home_.path() + QStringLiteral("/bin")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/config")).toUtf8());
  }
  void TearDown() override {
    qputenv("PATH", path_);
    qputenv("XDG_CONFIG_HOME", config_);
  }
  // A gsettings that answers `answer` for the key it is asked.
  void Gnome(const char* answer) const {
    QFile script(home_.path() + QStringLiteral("/bin/gsettings"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\n[ \"$3\" = enable-animations ] && echo ") + answer + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  void Kde(const char* factor) const {
    QFile file(home_.path() + QStringLiteral("/config/kdeglobals"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("[KDE]\nAnimationDurationFactor=") + factor + "\n");
  }

  QTemporaryDir home_;
  QByteArray path_;
  QByteArray config_;
};

TEST_F(MotionSetting, ADesktopThatSaysNothingLetsThingsMove) { EXPECT_FALSE(DesktopAsksForLessMotion()); }

TEST_F(MotionSetting, GnomesAnimationsSwitchedOffAskForLessMotion) {
  Gnome("true");
  EXPECT_FALSE(DesktopAsksForLessMotion());
  Gnome("false");
  EXPECT_TRUE(DesktopAsksForLessMotion());
}

TEST_F(MotionSetting, KdesInstantAnimationsAskForLessMotion) {
  Kde("0.5");
  EXPECT_FALSE(DesktopAsksForLessMotion());
  Kde("0");
  EXPECT_TRUE(DesktopAsksForLessMotion());
}

}  // namespace
}  // namespace curvata
