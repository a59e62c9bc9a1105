#pragma once
// A desktop's own settings as a student's desktop keeps them, for one test: a stand-in gsettings
// first on the path and a kdeglobals in the config folder, both put back afterwards.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace curvata::testing {

class DesktopSettings {
 public:
  // `alone`: the path holds only the stand-ins, so that the machine's own gsettings says nothing.
  explicit DesktopSettings(bool alone) : path_(qgetenv("PATH")), config_(qgetenv("XDG_CONFIG_HOME")) {
    QDir(home_.path()).mkpath(QStringLiteral("bin"));
    QDir(home_.path()).mkpath(QStringLiteral("config"));
    const QByteArray bin = (home_.path() + QStringLiteral("/bin")).toUtf8();
    qputenv("PATH", alone ? bin : bin + ":" + path_);
    qputenv("XDG_CONFIG_HOME", (home_.path() + QStringLiteral("/config")).toUtf8());
  }
  ~DesktopSettings() {
    qputenv("PATH", path_);
    qputenv("XDG_CONFIG_HOME", config_);
  }
  DesktopSettings(const DesktopSettings&) = delete;
  DesktopSettings& operator=(const DesktopSettings&) = delete;

  // GNOME's enable-animations, "true" or "false".
  void Gnome(const char* answer) const {
    QFile script(home_.path() + QStringLiteral("/bin/gsettings"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QByteArray("#!/bin/sh\n[ \"$3\" = enable-animations ] && echo ") + answer + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  // KDE's animation speed factor; 0 is instant.
  void Kde(const char* factor) const {
    QFile file(home_.path() + QStringLiteral("/config/kdeglobals"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("[KDE]\nAnimationDurationFactor=") + factor + "\n");
  }

 private:
  QTemporaryDir home_;
  QByteArray path_;
  QByteArray config_;
};

}  // namespace curvata::testing
