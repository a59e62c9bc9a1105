// Every font the windows set names a face the font database has: a name it lacks costs
// a fallback search through every installed face before the substitution applies.
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdint>

#include "exercise/qt/exercise_form.h"
#include "shell/qt/about_dialog.h"
#include "support/shown_main_window.h"

namespace curvata {
namespace {

void ExpectInstalledFaces(const QWidget& window) {
  int checked = 0;
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->testAttribute(Qt::WA_SetFont)) continue;  // the desktop's font, not ours
    ++checked;
    const QString family = widget->font().family();
    EXPECT_TRUE(QFontDatabase::hasFamily(family))
        << qPrintable(widget->metaObject()->className()) << " " << qPrintable(widget->objectName()) << " asks for "
        << qPrintable(family);
  }
  EXPECT_GT(checked, 2) << "the window sets its controls' fonts";
}

TEST(InstalledFaces, TheWelcomeAboutAndExerciseWindowsNameFacesThatExist) {
  for (const ScreenInfo& screen : {kLargeScreen, kSmallScreen}) {
    Shown s(screen);
    const auto windows = s.window.mdiArea()->subWindowList();
    ASSERT_FALSE(windows.isEmpty()) << "the welcome window is open";
    ExpectInstalledFaces(*windows.first());
    std::int16_t centered = 0;
    const AboutDialog about(&s.window, centered, [] { return QSize(1000, 700); }, screen);
    ExpectInstalledFaces(about);
    s.window.action("mnuPractice")->trigger();
    ASSERT_NE(s.window.exerciseForm(), nullptr);
    ExpectInstalledFaces(*s.window.exerciseForm());
  }
}

}  // namespace
}  // namespace curvata
