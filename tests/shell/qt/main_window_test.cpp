/*
 * Checks the main window from the outside: its menus, the layout it picks for a screen, and the
 * child windows it opens, sizes, scrolls and closes. Most tests build a Shown with a ScreenInfo,
 * so the layout follows that value and not the real display, then trigger menu actions or send
 * keys and read the result from the widgets. Closing, maximising and focus changes finish in the
 * event loop, so a test runs pending events or waits for a condition before it looks. An
 * ExerciseForm comes and goes with its child window, while the ExerciseWindow behind it keeps its
 * state.
 */
#include "shell/qt/main_window.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <set>
#include <vector>

#include "exercise/qt/exercise_form.h"
#include "exercise/state/action_codes.h"
#include "shell/qt/qt_placement.h"
#include "shell/qt/qt_screen.h"
#include "support/lesson_data.h"
#include "support/mapped_libraries.h"
#include "support/shown_main_window.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

using testing::ShownLessonText;

// Counts the focus events a widget and its children receive.
class FocusCounter final : public QObject {
 public:
  // Watches the widget and the children it has at this moment; a child added later goes uncounted.
  // The count belongs to the caller and must outlive this object.
  FocusCounter(QWidget& widget, int& count) : count_(count) {
    widget.installEventFilter(this);
    for (QWidget* child : widget.findChildren<QWidget*>()) child->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the event go on to its widget, so counting does not change where the
    // focus ends up.
    if (event->type() == QEvent::FocusIn) ++count_;
    return false;
  }

 private:
  int& count_;
};

TEST(MainWindow, MenusAsTheProgramDefinesThem) {
  SeededRandomSource random(1);
  MainWindow window(kLargeScreen, random);
  EXPECT_EQ(window.windowTitle(), "Curvata");
  struct Item {
    const char* text;
    const char* shortcut;
    bool enabled;
  };
  // The first entry of each row is the menu's own title and the rest are its actions, so action i
  // is compared with items[i + 1]. An empty text stands for a separator.
  const std::vector<std::vector<Item>> expected = {
      {{"&File", "", true}, {"&Close", "Ctrl+W", true}, {"", "", true}, {"E&xit", "", true}},
      {{"&Edit", "", true},
       {"&Undo", "Ctrl+Z", false},
       {"", "", true},
       {"Cu&t", "Ctrl+X", false},
       {"C&opy", "Ctrl+C", false},
       {"&Paste", "Ctrl+V", false},
       {"&Delete", "Del", false}},
      {{"&Programs", "", true},
       {"Curvata:  &Introduction", "", true},
       {"", "", true},
       {"Curvata:  &Practice Problems", "", true},
       {"", "", true},
       {"Curvata:  &Draw the Story", "", true},
       {"", "", true},
       {"About Curvata", "", true}}};
  const QList<QAction*> menus = window.menuBar()->actions();
  ASSERT_EQ(menus.size(), 3);
  for (int m = 0; m < 3; ++m) {
    const auto& items = expected[static_cast<std::size_t>(m)];
    EXPECT_EQ(menus[m]->text(), items[0].text);
    const QList<QAction*> actions = menus[m]->menu()->actions();
    // Stops the test on a wrong count, because the loop below uses the action index to read items
    // and would run past its end.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size() - 1));
    for (qsizetype i = 0; i < actions.size(); ++i) {
      const Item& item = items[static_cast<std::size_t>(i + 1)];
      EXPECT_EQ(actions[i]->isSeparator(), *item.text == '\0') << item.text;
      EXPECT_EQ(actions[i]->text(), item.text);
      // toString() gives the portable form by default, so "Ctrl+W" is expected on every platform,
      // whatever the native menu displays.
      EXPECT_EQ(actions[i]->shortcut().toString(), item.shortcut);
      EXPECT_EQ(actions[i]->isEnabled(), item.enabled) << item.text;
    }
  }
}

TEST(MainWindow, ReadsTheScreenOnceInLogicalPixels) {
  const QScreen* primary = QGuiApplication::primaryScreen();
  const ScreenInfo screen = ReadScreen();
  EXPECT_EQ(screen.widthPx, primary->geometry().width());
  EXPECT_EQ(screen.heightPx, primary->geometry().height());
  // There are 1440 twips to an inch: at 96 logical dots per inch this is 1440 / 96 = 15 twips a
  // pixel.
  EXPECT_DOUBLE_EQ(screen.twipsPerPixelX, 1440 / primary->logicalDotsPerInchX());
  // Both sides must reach the limit for 0: 1024 x 768 gives 0, while 1280 x 720 gives -1 for its
  // height alone.
  EXPECT_EQ(ScreenTestSmall(screen), screen.widthPx >= 1024 && screen.heightPx >= 768 ? 0 : -1);
}

TEST(MainWindow, ChoosesTheLayoutFromTheScreen) {
  SeededRandomSource random(1);
  // The window is a temporary that lives to the end of the statement, long enough for its globals
  // to be read, and is gone before the next one is built.
  EXPECT_EQ(MainWindow(kLargeScreen, random).globals().SmallScreen, 0);
  EXPECT_EQ(MainWindow(kSmallScreen, random).globals().SmallScreen, -1);
}

TEST(MainWindow, CloseIsRefreshedOnlyWhenTheFileMenuOpens) {
  Shown s(kLargeScreen);
  QAction* close = s.window.action("mnuFileClose");
  QMenu* file = s.window.menuBar()->actions()[0]->menu();
  // Emitting the signal runs what the menu does on opening without putting a popup on the screen.
  emit file->aboutToShow();
  EXPECT_TRUE(close->isEnabled()) << "the welcome window, open from the start";
  close->trigger();
  QApplication::processEvents();
  emit file->aboutToShow();
  EXPECT_FALSE(close->isEnabled()) << "no child window";

  s.window.OpenExercise(2);
  // A child window is open here, yet the action still holds the disabled state from the last time
  // the menu opened.
  EXPECT_FALSE(close->isEnabled()) << "nothing but opening the menu updates it";
  emit file->aboutToShow();
  EXPECT_TRUE(close->isEnabled());

  close->trigger();
  QApplication::processEvents();
  EXPECT_EQ(s.window.exerciseForm(), nullptr);
  EXPECT_TRUE(s.window.mdiArea()->subWindowList().isEmpty());
  // The action is still enabled from the last opening of the menu, so this trigger does reach its
  // handler with no child window left. A disabled action would ignore it and the check would prove
  // nothing.
  close->trigger();  // nothing to close: nothing happens
  emit file->aboutToShow();
  EXPECT_FALSE(close->isEnabled());
}

TEST(MainWindow, ProgramsOpenTheExerciseWindowOnceCenteredAndCaptioned) {
  Shown s(kLargeScreen);
  s.window.action("mnuIntro")->trigger();
  ExerciseForm* form = s.window.exerciseForm();
  ASSERT_NE(form, nullptr);
  // The form is the inner widget of its child window, so its parent is the frame that carries the
  // title and the position.
  auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->windowTitle(), QString::fromStdString(ShownLessonText("/captions/introduction")));
  EXPECT_EQ(form->size(), QSize(765, 575));
  const QSize client = ClientArea(*s.window.mdiArea());
  EXPECT_EQ(sub->x(), (client.width() - sub->width()) / 2);
  // Only the vertical position is held at 0: in a client area 600 high, a child 640 high would
  // come to -20, which would put its title bar out of sight.
  EXPECT_EQ(sub->y(), std::max(0, (client.height() - sub->height()) / 2));

  s.window.action("mnuPractice")->trigger();
  EXPECT_EQ(s.window.exerciseForm(), form) << "a running program is not restarted";
  EXPECT_EQ(sub->windowTitle(), QString::fromStdString(ShownLessonText("/captions/introduction")));
  // The command still leaves its own program number in the globals, although the open form and its
  // caption stay as they were.
  EXPECT_EQ(s.window.globals().ProgramMode, 2);

  sub->close();
  QApplication::processEvents();
  s.window.action("mnuIntro")->trigger();
  ASSERT_NE(s.window.exerciseForm(), nullptr);
  EXPECT_EQ(s.window.exerciseForm()->windowTitle(), QString::fromStdString(ShownLessonText("/captions/introduction")));
}

TEST(MainWindow, ProblemsChosenAtStartOpenThePracticeOnThemInPlaceOfTheWelcome) {
  SeededRandomSource random(4);
  MainWindow window(kLargeScreen, random);
  // Comes before show(), so the practice is already in place when the window first appears.
  window.StartPracticeOn({1, 2, 3, 4, 5, 6, 7, 8});
  window.resize(1280, 1000);
  window.show();
  // The result is dropped on purpose: the checks that follow decide the test, not the exposure.
  static_cast<void>(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  ExerciseForm* form = window.exerciseForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QString::fromStdString(ShownLessonText("/captions/practice")));
  EXPECT_EQ(window.mdiArea()->subWindowList().size(), 1) << "no welcome";

  // The keys a student types: the first problem missed once, every other answered right.
  const ExerciseState& state = form->Exercise().State();
  std::vector<int> shown;
  // The limit of 20 ends the loop if the practice never does; the count of 9 below then fails
  // instead of the test hanging.
  while (state.ActionCode != kActionsEnded && shown.size() < 20) {
    shown.push_back(state.ProblemNum);
    const int right = state.GraphNumber[1];
    // This number always differs from the right one: 1 gives 2, 2 gives 3, and 3 gives 1. Only the
    // first problem gets it, so exactly one problem is missed.
    if (shown.size() == 1) QTest::keyClick(form, static_cast<Qt::Key>(Qt::Key_0 + (right % 3) + 1));
    QTest::keyClick(form, static_cast<Qt::Key>(Qt::Key_0 + right));
    // Return goes to whichever widget holds the focus after the answer, as a typed key would, and
    // not always to the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // Eight problems and one repeat make nine. This must hold before the next lines, which step back
  // from the end of the list and read its last entry.
  ASSERT_EQ(shown.size(), 9u);
  // Leaves out the repeat: eight entries that form a set of eight numbers mean each problem came
  // up exactly once, in whatever order.
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end() - 1), (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(shown.back(), shown.front()) << "the missed problem comes back";
  EXPECT_EQ(state.ActionCode, kActionsEnded);
}

// The sound system is none of a start's cost: its libraries are mapped when the first listening
// key asks for a tone, from the plugin beside the program.
TEST(MainWindow, LoadsTheSoundPluginOnlyWhenAToneIsAskedFor) {
  Shown s(kLargeScreen);
  s.window.action("mnuPractice")->trigger();
  ExerciseForm* form = s.window.exerciseForm();
  ASSERT_NE(form, nullptr);
  QApplication::processEvents();
  // Must be checked before the first listening key, since that key is what maps the library.
  EXPECT_FALSE(testing::Maps(testing::kSoundLibrary)) << "mapped at start";
  int asked = 0;
  QObject::connect(form, &ExerciseForm::ToneAsked, [&] { ++asked; });
  QTest::keyClick(form, Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(testing::Maps(testing::kSoundLibrary)) << "the first tone did not load the sound plugin";
}

TEST(MainWindow, ClosingTheExerciseWindowKeepsItsFields) {
  Shown s(kLargeScreen);
  s.window.OpenExercise(2);
  // This reference is used after the form has closed, which works only because the ExerciseWindow
  // outlives its form.
  ExerciseWindow& exercise = s.window.exerciseForm()->Exercise();
  // An arbitrary mark: finding 7 again after the close shows that the fields were not reset.
  exercise.State().Tries = 7;
  s.window.mdiArea()->closeActiveSubWindow();
  QApplication::processEvents();
  EXPECT_FALSE(exercise.IsLoaded());
  EXPECT_EQ(exercise.State().Tries, 7);
  s.window.OpenExercise(2);
  // Compares addresses: the reopened form must work on the same object, not on an equal copy.
  EXPECT_EQ(&s.window.exerciseForm()->Exercise(), &exercise);
}

TEST(MainWindow, SmallScreensGetTheSmallLayoutAndShortOnesAMaximisedWindow) {
  Shown small(kSmallScreen, {800, 560});
  small.window.OpenExercise(1);
  ASSERT_NE(small.window.exerciseForm(), nullptr);
  // The form is wider than the 800 pixel frame and still opens at its full size, not maximised;
  // only the tiny screen below maximises it.
  EXPECT_EQ(small.window.exerciseForm()->size(), QSize(844, 488));
  EXPECT_FALSE(small.window.exerciseForm()->parentWidget()->isMaximized());

  Shown tiny(kTinyScreen, {640, 440});
  tiny.window.OpenExercise(1);
  ASSERT_NE(tiny.window.exerciseForm(), nullptr);
  EXPECT_TRUE(tiny.window.exerciseForm()->parentWidget()->isMaximized());
}

TEST(MainWindow, TheFirstRestoreGivesTheRestoredSizeOnce) {
  SeededRandomSource random(1);
  MainWindow window(kTinyScreen, random);
  window.showMaximized();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized(); }));
  // The first restore ignores any earlier size. At 15 twips a pixel, 9630 / 15 = 642 and 7200 / 15
  // = 480.
  window.showNormal();
  // 9630 x 7200 twips, Left -15 and Top 0; a window manager or the offscreen platform
  // may keep the window on screen.
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.frameGeometry().size() == QSize(642, 480); }))
      << window.frameGeometry().width() << " x " << window.frameGeometry().height();
  EXPECT_LE(window.frameGeometry().y(), 0);

  window.setGeometry(10, 20, 300, 200);
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(300, 200); }));
  window.showMaximized();
  // Waits for the size as well as the state, because the maximised flag can be set before the new
  // geometry arrives, and the restore should start from a window that really grew.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized() && window.size() != QSize(300, 200); }));
  window.showNormal();
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.size() == QSize(300, 200); }))
      << "later restores keep the user's size";
}

TEST(MainWindow, ExitEndsTheEventLoopAtOnce) {
  Shown s(kLargeScreen);
  s.window.OpenExercise(2);
  // The timer fires only once exec() is running; a quit requested before the loop starts would
  // have no effect and exec() would not return.
  QTimer::singleShot(0, [&] { s.window.action("mnuFileExit")->trigger(); });
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_NE(s.window.exerciseForm(), nullptr) << "no window was asked to close";
}

// Ctrl+W typed as a key closes whichever child window is active, on every platform, and the
// focus goes on to the workspace of the main window, not to the window that is gone.
TEST(MainWindow, CtrlWClosesTheActiveChildAndTheFocusMovesOn) {
  Shown s(kLargeScreen);
  QMdiArea& area = *s.window.mdiArea();
  ASSERT_EQ(area.subWindowList().size(), 1) << "the welcome window";
  // The key goes to the widget inside the child, where a user's typing would land, so the shortcut
  // has to work from there.
  QTest::keyClick(area.activeSubWindow()->widget(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.subWindowList().isEmpty(); })) << "the welcome window stays";

  s.window.OpenExercise(2);
  ASSERT_NE(s.window.exerciseForm(), nullptr);
  // Becomes null only when the child window is destroyed, so a window that was merely hidden would
  // not pass.
  QPointer<QMdiSubWindow> closed = area.activeSubWindow();
  int focusEventsAfterClose = 0;
  // Installed after the form has opened and taken its focus, so it counts only what arrives from
  // here on.
  FocusCounter counter(*s.window.exerciseForm(), focusEventsAfterClose);
  QTest::keyClick(s.window.exerciseForm(), Qt::Key_W, Qt::ControlModifier);
  // qWaitFor also delivers deferred deletions, which a plain processEvents() outside a running
  // loop leaves pending.
  EXPECT_TRUE(QTest::qWaitFor([&] { return closed.isNull(); })) << "the exercise window stays";
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &area; }))
      << (QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->metaObject()->className() : "no focus");
  EXPECT_EQ(focusEventsAfterClose, 0) << "the closed window took the focus";
}

// A screen reader hears each child window by its title, with its form inside, and learns
// that its border cannot be dragged.
TEST(MainWindow, ChildWindowsTellAssistiveTechnologyTheyAreNotResizable) {
  Shown s(kLargeScreen);
  s.window.OpenExercise(2);
  QMdiSubWindow* child = s.window.mdiArea()->activeSubWindow();
  ASSERT_NE(child, nullptr);
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(child);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name), QString::fromStdString(ShownLessonText("/captions/practice")));
  EXPECT_FALSE(window->state().sizeable);
  EXPECT_TRUE(window->state().movable);
  // Must hold before child(0) is used below.
  ASSERT_EQ(window->childCount(), 1);
  EXPECT_EQ(window->child(0)->object(), s.window.exerciseForm());
  EXPECT_EQ(window->indexOfChild(window->child(0)), 0);
}

// A window wider or taller than the workspace, placed left of or above its edge, can be
// scrolled to each of its edges: none of its pixels is out of reach.
TEST(MainWindow, EveryPixelOfAWindowLargerThanTheWorkspaceCanBeReached) {
  struct Case {
    ScreenInfo screen;
    QSize frame;
    int program;  // 0: the welcome window
  };
  for (const Case& c : {Case{kSmallScreen, {800, 560}, 0}, Case{kSmallScreen, {800, 560}, 2},
                        Case{kTinyScreen, {640, 440}, 0}, Case{kTinyScreen, {640, 440}, 2}}) {
    SCOPED_TRACE(std::to_string(c.frame.width()) + (c.program == 0 ? " welcome" : " exercise"));
    Shown s(c.screen, c.frame);
    if (c.program != 0) s.window.OpenExercise(static_cast<std::int16_t>(c.program));
    QApplication::processEvents();
    QMdiArea& area = *s.window.mdiArea();
    QMdiSubWindow* child = area.subWindowList().front();
    // Without this the scroll checks would pass trivially, as a narrower child needs no scrolling.
    ASSERT_GT(child->width(), area.viewport()->width());
    QScrollBar* across = area.horizontalScrollBar();
    QScrollBar* down = area.verticalScrollBar();
    // Scrolling a QMdiArea moves its child windows, so their coordinates are relative to the
    // visible part: at the minimum the left and top edges must be at 0 or beyond.
    across->setValue(across->minimum());
    down->setValue(down->minimum());
    EXPECT_GE(child->x(), 0) << "the left edge";
    EXPECT_GE(child->y(), 0) << "the top edge";
    across->setValue(across->maximum());
    down->setValue(down->maximum());
    // QRect::right() is the last column inside the rectangle, so a viewport 600 wide ends at 599.
    EXPECT_LE(child->geometry().right(), area.viewport()->width() - 1) << "the right edge";
    EXPECT_LE(child->geometry().bottom(), area.viewport()->height() - 1) << "the bottom edge";
  }
}

// The child windows keep their size: no border drag, no Size command, and their window
// menus claim no key of the main window's menus.
TEST(MainWindow, ChildWindowsHaveAFixedBorder) {
  Shown s(kLargeScreen);
  s.window.OpenExercise(1);
  for (QMdiSubWindow* child : s.window.mdiArea()->subWindowList()) {
    SCOPED_TRACE(child->windowTitle().toStdString());
    // An equal minimum and maximum leave the border nothing to drag.
    EXPECT_EQ(child->minimumSize(), child->maximumSize());
    EXPECT_EQ(child->size(), child->minimumSize());
    for (const QAction* action : child->systemMenu()->actions()) {
      // A key claimed both here and in the main window's menus is ambiguous to Qt, and then
      // neither action is triggered; Ctrl+W is such a key.
      EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
      // The command may exist as long as it is hidden. Its text is looked up in Qt's own
      // translations, so the comparison holds in other languages too.
      EXPECT_FALSE(action->isVisible() && action->text() == QMdiSubWindow::tr("&Size"));
    }
  }
}

// On a 640 x 480 screen the maximised exercise window is larger than the workspace:
// the workspace scrolls, so that the buttons under the graph can be reached.
TEST(MainWindow, TheWorkspaceScrollsToAWindowThatReachesPastIt) {
  Shown s(kTinyScreen, {640, 440});
  s.window.OpenExercise(2);
  ASSERT_NE(s.window.exerciseForm(), nullptr);
  QMdiArea& area = *s.window.mdiArea();
  QMdiSubWindow* child = area.activeSubWindow();
  ASSERT_GT(child->height(), area.viewport()->height());
  EXPECT_TRUE(QTest::qWaitFor([&] { return area.verticalScrollBar()->isVisible(); }));
  EXPECT_TRUE(area.horizontalScrollBar()->isVisible()) << "the small layout is wider than the screen too";
  area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
  area.horizontalScrollBar()->setValue(area.horizontalScrollBar()->maximum());
  const QRect shown = area.viewport()->rect();
  const QWidget* next = s.window.exerciseForm()->Widget(Control::btnNextProblem);
  // Taken after both bars are at their maximum, since mapTo() gives the button's place in the
  // viewport as it is scrolled now.
  const QRect nextInArea(next->mapTo(area.viewport(), QPoint(0, 0)), next->size());
  EXPECT_TRUE(shown.contains(nextInArea)) << "Next Problem scrolled into view";
}

}  // namespace
}  // namespace curvata
