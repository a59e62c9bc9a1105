// Takes the README's screenshots of the real program on Qt's offscreen platform: the
// introduction, a practice problem after a wrong pick, and the About window.
//
//   take_screenshots OUT_DIR
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "exercise/qt/exercise_form.h"
#include "shell/qt/main_window.h"
#include "ui/catalogue.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/font_aliases.h"

namespace curvata {
namespace {

// A large-layout screen; the main window is shown at a common desktop size within it.
constexpr ScreenInfo kScreen{1280, 1024, 15, 15};
constexpr QSize kWindow{1024, 768};

bool Save(const QPixmap& shot, const QDir& dir, const QString& name) {
  const QString path = dir.filePath(name);
  if (shot.isNull() || !shot.save(path)) {
    std::fprintf(stderr, "take_screenshots: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("%s\n", qPrintable(path));
  return true;
}

// Each shot starts from a freshly started program.
class Program {
 public:
  Program() : main_(kScreen, random_) {
    main_.resize(kWindow);
    main_.show();
    // The welcome window opens when the main window is first exposed.
    if (!QTest::qWaitForWindowExposed(&main_)) qFatal("the main window was never shown");
    Settle();
  }
  MainWindow& main() { return main_; }
  void Choose(const char* menuItem) {
    main_.action(menuItem)->trigger();
    Settle();
  }
  static void Settle() { QApplication::processEvents(); }

 private:
  ClockRandomSource random_;
  MainWindow main_;
};

bool Introduction(const QDir& dir) {
  Program program;
  program.Choose("mnuIntro");
  return Save(program.main().grab(), dir, QStringLiteral("introduction.png"));
}

bool PracticeAfterWrongPick(const QDir& dir, const QString& file = QStringLiteral("practice.png")) {
  Program program;
  program.Choose("mnuPractice");
  ExerciseForm* form = program.main().exerciseForm();
  if (form == nullptr) return false;
  const int wrong = form->Exercise().State().GraphNumber[2];
  QTest::mouseClick(form->Widget(Control::lblAnsClick, wrong), Qt::LeftButton);
  Program::Settle();
  return Save(program.main().grab(), dir, file);
}

// The About window is modal: it is grabbed and closed from inside its own event loop.
bool About(const QDir& dir) {
  Program program;
  bool saved = false;
  QTimer::singleShot(0, [&] {
    QWidget* about = QApplication::activeModalWidget();
    if (about == nullptr) return;
    saved = Save(about->grab(), dir, QStringLiteral("about.png"));
    about->close();
  });
  program.Choose("mnuAbout");
  return saved;
}

}  // namespace
}  // namespace curvata

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fputs("usage: take_screenshots OUT_DIR [LANGUAGE]\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Curvata"));
  QApplication::setWindowIcon(curvata::AppIcon());
  curvata::InstallFontAliases();
  const QDir dir(QString::fromLocal8Bit(argv[1]));
  // In another language: the practice after a wrong pick, as practice-LANGUAGE.png.
  if (argc == 3) {
    curvata::ChooseLanguage(std::vector<std::string>{argv[2]});
    return curvata::PracticeAfterWrongPick(dir, QStringLiteral("practice-%1.png").arg(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
  }
  const bool ok = curvata::Introduction(dir) && curvata::PracticeAfterWrongPick(dir) && curvata::About(dir);
  return ok ? 0 : 1;
}
