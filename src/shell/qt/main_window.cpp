#include "shell/qt/main_window.h"

#include <QApplication>
#include <algorithm>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>

#include "exercise/qt/exercise_form.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/center_on_resize.h"
#include "shell/qt/fixed_sub_window.h"
#include "shell/qt/hello_window.h"
#include "shell/qt/on_first_expose.h"
#include "shell/qt/qt_placement.h"
#include "ui/qt/follow_in_view.h"
#include "ui/qt/form_geometry.h"

namespace curvata {
namespace {

enum class Command { None, FileMenu, Close, Exit, Intro, Practice, About };

struct MenuEntry {
  int level;  // 0: a menu of the bar, 1: an item in the menu above it
  const char* name;
  const char* caption;  // "-" is a separator
  const char* shortcut;
  bool enabled;
  Command command;
};

constexpr MenuEntry kMenus[] = {
    {0, "mnuFile", "&File", "", true, Command::FileMenu},
    {1, "mnuFileClose", "&Close", "Ctrl+W", true, Command::Close},
    {1, "mnuFileS2", "-", "", true, Command::None},
    {1, "mnuFileExit", "E&xit", "", true, Command::Exit},
    {0, "mnuEdit", "&Edit", "", true, Command::None},
    {1, "mnuEditUndo", "&Undo", "Ctrl+Z", false, Command::None},
    {1, "mnuEditS1", "-", "", true, Command::None},
    {1, "mnuEditItem(0)", "Cu&t", "Ctrl+X", false, Command::None},
    {1, "mnuEditItem(1)", "C&opy", "Ctrl+C", false, Command::None},
    {1, "mnuEditItem(2)", "&Paste", "Ctrl+V", false, Command::None},
    {1, "mnuEditItem(3)", "&Delete", "Del", false, Command::None},
    {0, "mnuCurvata", "&Programs", "", true, Command::None},
    {1, "mnuIntro", "Curvata:  &Introduction", "", true, Command::Intro},
    {1, "mnuPS0", "-", "", true, Command::None},
    {1, "mnuPractice", "Curvata:  &Practice Problems", "", true, Command::Practice},
    {1, "mnuPS1", "-", "", true, Command::None},
    {1, "mnuAbout", "About Curvata", "", true, Command::About},
};

}  // namespace

MainWindow::MainWindow(const ScreenInfo& screen, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), screen_(screen), mdi_(new QMdiArea(this)), follow_(new FollowInView(*mdi_)), random_(random) {
  setWindowTitle(QStringLiteral("Curvata"));
  setCentralWidget(mdi_);
  // A child window that reaches past the workspace, maximised or not, can be scrolled into view.
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  BuildMenus();
  globals_.SmallScreen = ScreenTestSmall(screen_);
  // The welcome window centers itself in the client area, whose size is known once the frame is on screen.
  create();
  new OnFirstExpose(*windowHandle(), [this] {
    auto* hello = new HelloWindow(*mdi_, screen_);
    // Once the workspace has measured the window for its scroll bars.
    QTimer::singleShot(0, hello, [this, hello] { follow_->Show(*hello->widget(), hello->Words()); });
  });
}

MainWindow::~MainWindow() {
  // The forms refer to the exercise object: let them go first.
  delete mdi_;
}

void MainWindow::BuildMenus() {
  QMenu* menu = nullptr;
  for (const MenuEntry& entry : kMenus) {
    const QString caption = QString::fromUtf8(entry.caption);
    if (entry.level == 0) {
      menu = menuBar()->addMenu(caption);
      menu->menuAction()->setObjectName(QString::fromLatin1(entry.name));
      if (entry.command == Command::FileMenu) connect(menu, &QMenu::aboutToShow, this, &MainWindow::RefreshCloseState);
      continue;
    }
    QAction* action = entry.caption == std::string_view("-") ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    action->setEnabled(entry.enabled);
    switch (entry.command) {
      case Command::Close: connect(action, &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow); break;
      case Command::Exit: connect(action, &QAction::triggered, [] { QCoreApplication::exit(0); }); break;
      case Command::Intro: connect(action, &QAction::triggered, this, [this] { OpenExercise(1); }); break;
      case Command::Practice: connect(action, &QAction::triggered, this, [this] { OpenExercise(2); }); break;
      case Command::About: connect(action, &QAction::triggered, this, &MainWindow::ShowAbout); break;
      default: break;
    }
  }
}

QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

ExerciseForm* MainWindow::exerciseForm() const {
  auto* form = exerciseSubWindow_ ? qobject_cast<ExerciseForm*>(exerciseSubWindow_->widget()) : nullptr;
  return form != nullptr && form->IsLoaded() ? form : nullptr;
}

void MainWindow::RefreshCloseState() {
  const auto windows = mdi_->subWindowList();
  const bool childOpen = std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow* w) { return w->isVisible(); });
  action("mnuFileClose")->setEnabled(childOpen);
}

void MainWindow::OpenExercise(std::int16_t programMode) {
  globals_.ProgramMode = programMode;
  if (exerciseForm() != nullptr) return;  // a running program is never restarted from the menu
  const Layout layout = globals_.SmallScreen == -1 ? Layout::Small : Layout::Large;
  if (!exercise_) {
    exercise_ = std::make_unique<ExerciseWindow>(layout, DrawingUnitTwipsX(layout, screen_),
                                                 DrawingUnitTwipsY(layout, screen_), random_);
  }
  auto* form = new ExerciseForm(*exercise_, screen_);
  QMdiSubWindow* window = NewExerciseSubWindow(*mdi_, form);
  exerciseSubWindow_ = window;
  PlaceWindow(*window, ClientArea(*mdi_), screen_);
  new CenterOnResize(*window, nullptr, [this] { return ClientArea(*mdi_); }, screen_);
  // Queued: the first state is rendered before the window is shown and placed.
  connect(form, &ExerciseForm::Appeared, form, [this, form](QRect rect) { follow_->Show(*form, rect); },
          Qt::QueuedConnection);
  form->Load(globals_.ProgramMode);
  window->show();
  form->setFocus();
}

void MainWindow::ShowAbout() {
  const auto client = [this] { return ClientArea(*mdi_); };
  AboutDialog about(this, aboutCentered_, client, screen_);
  about.exec();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (sized_ != 0 || windowState() != Qt::WindowNoState || !isVisible()) return;
  sized_ = -1;
  const WindowPlace place = RestoredMainWindow(screen_);
  const QSize frame = frameGeometry().size() - size();
  resize(PixelSize(place.width, place.height, screen_) - frame);
  move(PixelPoint(place.left, place.top, screen_));
}

}  // namespace curvata
