// GoogleTest main for the GUI tests: one QApplication for the whole run.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/qt/font_aliases.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  curvata::InstallFontAliases();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
