#include "ui/qt/motion_setting.h"

#include <QProcess>
#include <QSettings>
#include <QStandardPaths>

namespace curvata {
namespace {

// GNOME keeps it in its settings, which `gsettings` reads; a desktop without it has no answer.
bool GnomeAnimationsOff() {
  const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
  if (gsettings.isEmpty()) return false;
  QProcess process;
  process.start(gsettings, {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.interface"),
                            QStringLiteral("enable-animations")});
  // A settings daemon that does not answer at once is no reason to keep the student waiting.
  if (!process.waitForFinished(1000)) {
    process.kill();
    process.waitForFinished(100);
    return false;
  }
  return process.exitCode() == 0 && process.readAllStandardOutput().trimmed() == "false";
}

// KDE's animation speed: a factor of 0 is "instant", no animation at all.
bool KdeAnimationsOff() {
  const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("kdeglobals"));
  if (path.isEmpty()) return false;
  const QVariant factor = QSettings(path, QSettings::IniFormat).value(QStringLiteral("KDE/AnimationDurationFactor"));
  bool number = false;
  const double value = factor.toDouble(&number);
  return number && value == 0;
}

}  // namespace

bool DesktopAsksForLessMotion() { return KdeAnimationsOff() || GnomeAnimationsOff(); }

}  // namespace curvata
