/*
 * Settles the language, parses the arguments and then takes one path: an error or the help text, a
 * worksheet written to a file, or the lesson window under Qt's event loop. The order carries the
 * logic. The language comes first because the parser translates its own messages, the plain
 * worksheet mode comes ahead of the display checks, and the application object is made just for
 * the lessons. The exit status is that of the path taken.
 */
#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program/command_line.h"
#include "shell/qt/first_paint_probe.h"
#include "shell/qt/main_window.h"
#include "shell/qt/qt_screen.h"
#include "ui/catalogue.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/qt_translations.h"
#include "ui/random_source.h"
#include "worksheet/qt/worksheet_command.h"

namespace {

// Without a display Qt would abort with a backtrace; say what is missing instead.
bool DisplayAvailable() {
#if defined(Q_OS_LINUX)
  // A platform named outright, such as offscreen, may need no display, so it settles the question
  // before the display variables are read. A variable set to nothing counts as unset.
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform != nullptr && *platform != '\0') return true;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
#else
  return true;
#endif
}

// The language --lang asks for, else the system's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, in
// Qt's reading of them).
void ChooseLanguage(const std::vector<std::string>& args) {
  std::vector<std::string> preferred;
  if (std::string asked = curvata::AskedLanguage(args); !asked.empty()) {
    // With --lang the list holds that one code, so the system's languages do not mix in as
    // fallbacks.
    preferred.push_back(std::move(asked));
  } else {
    for (const QString& language : QLocale::system().uiLanguages()) preferred.push_back(language.toStdString());
  }
  curvata::ChooseLanguage(preferred);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  ChooseLanguage(args);
  const curvata::CommandLine line = curvata::ParseCommandLine(args);
  if (!line.error.empty()) {
    std::fprintf(stderr, "%s\n", line.error.c_str());
    return curvata::kExitUsage;
  }
  if (line.mode == curvata::RunMode::Help) {
    std::fputs(curvata::UsageText().c_str(), stdout);
    return 0;
  }
  // Returns before the display checks, so a named file can be written on a machine without a
  // display.
  if (line.mode == curvata::RunMode::Worksheet) return curvata::WriteWorksheetCommand(line.sheet, argc, argv);
  if (!DisplayAvailable() && line.mode == curvata::RunMode::MakeWorksheet) {
    // A catalogue text ends in a NUL, as the literal does.
    std::fputs(curvata::Tr(N_("curvata: --make-worksheet asks for a file name in a window, and no display was found.\n"
                              "Without a display, name the file instead:  curvata --worksheet FILE.pdf --answers\n"))
                   .data(),
               stderr);
    return curvata::kExitUsage;
  }
  if (!DisplayAvailable()) {
    std::fputs(curvata::Tr(N_("curvata: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                              "Curvata is a desktop program and needs a graphical session. To run it without one,\n"
                              "start it on a virtual X server:  xvfb-run -a curvata\n"))
                   .data(),
               stderr);
    return 2;
  }
  if (line.mode == curvata::RunMode::MakeWorksheet) return curvata::MakeWorksheetWithDialog(line.sheet, argc, argv);
  // Icons, screens and widgets need the application object, so it precedes them.
  QApplication app(argc, argv);
  curvata::InstallQtTranslations();
  curvata::ExitAfterFirstPaintIfAsked(QStringLiteral("frmHello"));
  QApplication::setWindowIcon(curvata::AppIcon());
  QApplication::setApplicationName(QStringLiteral("Curvata"));
  // Lets Wayland docks match the windows to the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.curvata.Curvata"));
  curvata::InstallFontAliases();
  // Declared before the window that takes it, so it is destroyed after the window.
  curvata::ClockRandomSource random;
  curvata::MainWindow window(curvata::ReadScreen(), random);
  // Empty unless --problems was given for the lessons; the window then opens without a chosen set.
  if (!line.practice.empty()) window.StartPracticeOn(line.practice);
  window.showMaximized();
  return QApplication::exec();
}
