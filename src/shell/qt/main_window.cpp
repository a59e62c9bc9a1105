/*
 * Builds the main frame: a workspace for child windows, menus made from a table, and the state
 * that outlasts those windows. The constructor only prepares; the first expose opens either the
 * practice or the welcome window. Program choices go through OpenExercise, which puts a new form
 * over the one exercise object, kept when the form closes. The form's signals come back here to
 * scroll it into view and to play or stop tones.
 */
#include "shell/qt/main_window.h"

#include <QApplication>
#include <algorithm>
#include <utility>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>

#include "exercise/hearing/curve_tone.h"
#include "exercise/qt/exercise_form.h"
#include "exercise/state/program.h"
#include "shell/layout_choice.h"
#include "shell/menu_table.h"
#include "shell/product_texts.h"
#include "shell/qt/about_dialog.h"
#include "shell/qt/center_on_resize.h"
#include "shell/qt/fixed_sub_window.h"
#include "shell/qt/hello_window.h"
#include "shell/qt/on_first_expose.h"
#include "shell/qt/qt_placement.h"
#include "ui/qt/follow_in_view.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/tone_output.h"

namespace curvata {
namespace {

// The value ProgramMode keeps for a program.
constexpr std::int16_t ModeOf(Program program) { return static_cast<std::int16_t>(program); }

}  // namespace

MainWindow::MainWindow(const ScreenInfo& screen, RandomSource& random, QWidget* parent)
    : QMainWindow(parent), screen_(screen), mdi_(new QMdiArea(this)), follow_(new FollowInView(*mdi_)), random_(random) {
  setWindowTitle(QString::fromUtf8(kProductName));
  setCentralWidget(mdi_);
  // A child window that reaches past the workspace, maximised or not, can be scrolled into view.
  mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  BuildMenus();
  globals_.SmallScreen = ScreenTestSmall(screen_);
  // The welcome window centers itself in the client area, whose size is known once the frame is on screen.
  create();
  // windowHandle() is null until create() has made the native window. The callback runs at the
  // first expose, so StartPracticeOn must be called before then to take effect.
  new OnFirstExpose(*windowHandle(), [this] {
    if (practiceAtStart_) {
      OpenExercise(ModeOf(Program::Practice));
      return;
    }
    auto* hello = new HelloWindow(*mdi_, screen_);
    // Once the workspace has measured the window for its scroll bars.
    QTimer::singleShot(0, hello, [this, hello] { follow_->Show(*hello->widget(), hello->Words()); });
  });
}

// Left to Qt, mdi_ would go as a child in the base destructor, after exercise_ and the other
// members are gone.
MainWindow::~MainWindow() {
  // The forms refer to the exercise object: let them go first.
  delete mdi_;
}

// A level 1 entry joins the menu of the last level 0 entry before it, so the table must start with
// level 0: until then `menu` is null.
void MainWindow::BuildMenus() {
  QMenu* menu = nullptr;
  for (const MenuEntry& entry : MenuTable()) {
    const QString caption = QString::fromUtf8(Tr(entry.caption));
    if (entry.level == 0) {
      menu = menuBar()->addMenu(caption);
      menu->menuAction()->setObjectName(QString::fromLatin1(entry.name));
      continue;
    }
    // The string_view makes this compare characters; two plain pointers would compare addresses.
    QAction* action = entry.caption == std::string_view("-") ? menu->addSeparator() : menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
    action->setEnabled(entry.enabled);
    switch (entry.command) {
      case MenuCommand::Close:
        // Its state is known only when its menu opens.
        connect(menu, &QMenu::aboutToShow, this, &MainWindow::RefreshCloseState);
        connect(action, &QAction::triggered, mdi_, &QMdiArea::closeActiveSubWindow);
        break;
      case MenuCommand::Exit: connect(action, &QAction::triggered, [] { QCoreApplication::exit(0); }); break;
      case MenuCommand::Introduction:
        connect(action, &QAction::triggered, this, [this] { OpenExercise(ModeOf(Program::Introduction)); });
        break;
      case MenuCommand::Practice:
        connect(action, &QAction::triggered, this, [this] { OpenExercise(ModeOf(Program::Practice)); });
        break;
      case MenuCommand::Draw:
        connect(action, &QAction::triggered, this, [this] { OpenExercise(ModeOf(Program::Draw)); });
        break;
      case MenuCommand::About: connect(action, &QAction::triggered, this, &MainWindow::ShowAbout); break;
      case MenuCommand::None: break;
    }
  }
}

QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

// Null when no exercise window is open or its form is not loaded, which OpenExercise takes as
// leave to build a new one.
ExerciseForm* MainWindow::exerciseForm() const {
  auto* form = exerciseSubWindow_ ? qobject_cast<ExerciseForm*>(exerciseSubWindow_->widget()) : nullptr;
  return form != nullptr && form->IsLoaded() ? form : nullptr;
}

void MainWindow::RefreshCloseState() {
  const auto windows = mdi_->subWindowList();
  // A closed window is hidden at once but deleted later, so the list may still hold it.
  const bool childOpen = std::any_of(windows.begin(), windows.end(), [](QMdiSubWindow* w) { return w->isVisible(); });
  action("mnuFileClose")->setEnabled(childOpen);
}

void MainWindow::OpenExercise(std::int16_t programMode) {
  globals_.ProgramMode = programMode;
  if (exerciseForm() != nullptr) return;  // a running program is never restarted from the menu
  const Layout layout = LayoutOf(globals_.SmallScreen);
  // Made at the first opening and reused after that, so a later change to problemSet_ would not
  // reach it.
  if (!exercise_) {
    exercise_ = std::make_unique<ExerciseWindow>(layout, DrawingUnitTwipsX(layout, screen_),
                                                 DrawingUnitTwipsY(layout, screen_), random_);
    exercise_->ChooseProblems(problemSet_);
  }
  auto* form = new ExerciseForm(*exercise_, screen_);
  QMdiSubWindow* window = NewExerciseSubWindow(*mdi_, form);
  exerciseSubWindow_ = window;
  PlaceWindow(*window, ClientArea(*mdi_), screen_);
  new CenterOnResize(*window, nullptr, [this] { return ClientArea(*mdi_); }, screen_);
  // Queued: the first state is rendered before the window is shown and placed.
  // Across, what the student presses and reads, with the graph's left edge.
  connect(form, &ExerciseForm::Appeared, form, [this, form](QRect rect) { follow_->Show(*form, rect, form->PartsToShow()); },
          Qt::QueuedConnection);
  connect(form, &ExerciseForm::ToneAsked, this, [this](const std::vector<float>& samples) {
    if (!tones_) tones_ = std::make_unique<ToneOutput>();
    tones_->Play(samples, kToneRate);
  });
  connect(form, &ExerciseForm::ToneStopped, this, [this] {
    if (tones_) tones_->Stop();
  });
  // Follows the connections, so that no signal sent while loading is missed.
  form->Load(globals_.ProgramMode);
  window->show();
  form->setFocus();
}

void MainWindow::StartPracticeOn(std::vector<int> problems) {
  problemSet_ = std::move(problems);
  practiceAtStart_ = true;
}

void MainWindow::ShowAbout() {
  const auto client = [this] { return ClientArea(*mdi_); };
  // The dialog ends with this call but aboutCentered_ stays, so a Resize centers About once over
  // all its openings.
  AboutDialog about(this, aboutCentered_, client, screen_);
  about.exec();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (sized_ != 0 || windowState() != Qt::WindowNoState || !isVisible()) return;
  // Set before resize(), which can enter this handler again.
  sized_ = -1;
  const WindowPlace place = RestoredMainWindow(screen_);
  // The place gives the outer size, while resize() takes the inner one: an outer 800 x 600 with a
  // frame of 16 x 39 becomes 784 x 561.
  const QSize frame = frameGeometry().size() - size();
  resize(PixelSize(place.width, place.height, screen_) - frame);
  move(PixelPoint(place.left, place.top, screen_));
}

}  // namespace curvata
