// Seeded random sessions at the whole program through its real widgets: the menu
// commands, the About window and the Watch view and their ways out, File > Close and the close box,
// resizing the frame, minimising, maximising and restoring the exercise window,
// clicks and double clicks on every widget of it, hidden ones included, and keys.
// After every event the exercise window keeps its promises (support/session_invariants.h)
// and its widgets show what its view holds, wholly inside the window and uncovered.
// The seed gives the events and the problems' order, so a failure prints its seed and
// the events that led to it, and that seed plays the session again.
// CURVATA_SOAK_SESSIONS=n plays n sessions per screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <deque>
#include <string>

#include "exercise/qt/exercise_form.h"
#include "exercise/qt/watch_form.h"
#include "support/exercise_session.h"
#include "support/session_invariants.h"
#include "support/shown_main_window.h"
#include "support/what_shows.h"

namespace curvata {
namespace {

using testing::ChoiceSource;
using testing::SeededChoices;
using testing::SessionChecker;

constexpr int kDefaultSessions = 12;
constexpr int kEventsPerSession = 600;

enum class GuiMove {
  Intro, Practice, About, FileMenu, FileClose, CloseBox, Resize, WindowState, Click, ClickRight, Key, Enter
};

struct GuiWeight {
  GuiMove move;
  int weight;
};

// Out of 1000. Closing the exercise window is rare, so that programs get to their end.
constexpr GuiWeight kGuiWeights[] = {
    {GuiMove::Intro, 15},    {GuiMove::Practice, 15}, {GuiMove::About, 6},      {GuiMove::FileMenu, 12},
    {GuiMove::FileClose, 2}, {GuiMove::CloseBox, 2},  {GuiMove::Resize, 10},    {GuiMove::WindowState, 10},
    {GuiMove::Click, 140},    {GuiMove::ClickRight, 280},
    {GuiMove::Key, 200},     {GuiMove::Enter, 308},
};

// Keys a student may hit: the digits with and without the keypad, letters, Enter in both
// forms, the keys that move focus or press buttons, and some with modifiers.
constexpr Qt::Key kKeys[] = {Qt::Key_0, Qt::Key_1,      Qt::Key_2,     Qt::Key_3,      Qt::Key_4,     Qt::Key_9,
                             Qt::Key_A, Qt::Key_Z,      Qt::Key_Space, Qt::Key_Tab,    Qt::Key_Escape, Qt::Key_Return,
                             Qt::Key_Enter, Qt::Key_Backspace, Qt::Key_Up, Qt::Key_F1, Qt::Key_Minus, Qt::Key_Delete};
constexpr QSize kFrameSizes[] = {{1280, 1000}, {800, 560}, {640, 440}, {1024, 700}, {300, 200}};

constexpr Qt::KeyboardModifiers kModifiers[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                Qt::ControlModifier, Qt::AltModifier, Qt::KeypadModifier};

GuiMove Pick(ChoiceSource& c) {
  int r = c.Below(1000);
  for (const GuiWeight& w : kGuiWeights) {
    if (r < w.weight) return w.move;
    r -= w.weight;
  }
  return GuiMove::Enter;
}

class GuiSession {
 public:
  // One seed gives both the events and the problems' order, so a printed seed plays the session again.
  GuiSession(const ScreenInfo& screen, std::uint64_t seed) : shown_(screen, {1280, 1000}, seed ^ 0x9E3779B97F4A7C15ULL), choices_(seed) {}

  // Plays one event; returns what broke.
  std::vector<std::string> Step() {
    std::string what = Play(Pick(choices_));
    what += CloseWatch();
    log_.push_back(what);
    if (log_.size() > 12) log_.pop_front();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ExerciseForm* form = shown_.window.exerciseForm()) exercise_ = &form->Exercise();
    if (exercise_ == nullptr) return {};
    std::vector<std::string> errors = checker_.Check(*exercise_);
    if (ExerciseForm* form = shown_.window.exerciseForm()) CheckWidgets(*form, errors);
    if (QApplication::activeModalWidget() != nullptr) errors.push_back("a modal window stayed open");
    return errors;
  }

  std::string RecentEvents() const {
    std::string all;
    for (const std::string& e : log_) all += "\n  " + e;
    return all;
  }
  const SessionChecker& checker() const { return checker_; }

 private:
  ExerciseForm* Form() const { return shown_.window.exerciseForm(); }
  QAction* Action(const char* name) const { return shown_.window.action(name); }

  std::string Play(GuiMove move) {
    switch (move) {
      case GuiMove::Intro: Action("mnuIntro")->trigger(); return "Introduction";
      case GuiMove::Practice: Action("mnuPractice")->trigger(); return "Practice Problems";
      case GuiMove::About: return About(choices_.Below(4));
      case GuiMove::FileMenu: emit shown_.window.menuBar()->actions()[0]->menu()->aboutToShow(); return "File menu";
      case GuiMove::FileClose: Action("mnuFileClose")->trigger(); return "File > Close";
      case GuiMove::CloseBox:
        if (ExerciseForm* form = Form()) form->parentWidget()->close();
        return "close box";
      case GuiMove::Resize: {
        const QSize size = kFrameSizes[choices_.Below(static_cast<int>(std::size(kFrameSizes)))];
        shown_.window.resize(size);
        return "resize to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
      }
      case GuiMove::WindowState: return ChangeWindowState();
      case GuiMove::Click: return Click();
      case GuiMove::ClickRight: return ClickRight();
      case GuiMove::Key: return Key();
      case GuiMove::Enter:
        if (ExerciseForm* form = Form()) QTest::keyClick(Target(*form), Qt::Key_Return);
        return "Enter";
    }
    return "";
  }

  // The Watch view is modal too: a move that opened it is followed by its closing, one way or another.
  std::string CloseWatch() {
    WatchForm* watch = Form() != nullptr ? Form()->Watching() : nullptr;
    if (watch == nullptr) return "";
    switch (choices_.Below(3)) {
      case 0: QTest::mouseClick(watch->CloseButton(), Qt::LeftButton); return ", Watch view closed";
      case 1: QTest::keyClick(watch, Qt::Key_Escape); return ", Watch view left by Escape";
      default:
        QTest::mouseClick(watch->ReplayButton(), Qt::LeftButton);
        watch->close();
        return ", Watch view replayed and closed";
    }
  }

  // The About window is modal: it is closed from the event loop it runs.
  std::string About(int way) {
    QTimer::singleShot(0, [way] {
      QWidget* about = QApplication::activeModalWidget();
      if (about == nullptr) return;
      auto* ok = about->findChild<QPushButton*>(QStringLiteral("btnOK"));
      switch (way) {
        case 0: QTest::mouseClick(ok, Qt::LeftButton); break;
        case 1: QTest::keyClick(about, Qt::Key_Return); break;
        case 2: about->close(); break;
        default: QTest::keyClick(about, Qt::Key_Escape); break;  // ignored: OK follows
      }
      if (about->isVisible()) QTest::mouseClick(ok, Qt::LeftButton);
    });
    Action("mnuAbout")->trigger();
    return "About, closed by way " + std::to_string(way);
  }

  std::string ChangeWindowState() {
    ExerciseForm* form = Form();
    if (form == nullptr) return "window state without a window";
    QWidget* window = form->parentWidget();
    switch (choices_.Below(3)) {
      case 0: window->showMinimized(); return "minimise";
      case 1: window->showMaximized(); return "maximise";
      default: window->showNormal(); return "restore";
    }
  }

  // Any widget of the exercise window, visible or not; indices past the arrays find none.
  // Some clicks go where the widget shows, to whatever lies on top there, as a mouse's do.
  std::string Click() {
    ExerciseForm* form = Form();
    if (form == nullptr) return "click without a window";
    const auto control = static_cast<Control>(choices_.Below(static_cast<int>(ControlTypes().size())));
    const int index = choices_.Below(5) - 1;
    QWidget* widget = form->Widget(control, index);
    const std::string name = std::to_string(static_cast<int>(control)) + "(" + std::to_string(index) + ")";
    switch (widget == nullptr ? 0 : choices_.Below(4)) {
      case 0: break;
      case 1: QTest::mouseDClick(widget, Qt::LeftButton); return "double-click control " + name;
      case 2: testing::ClickWhereShown(*form, *widget); return "click where control " + name + " shows";
      default: QTest::mouseClick(widget, Qt::LeftButton); break;
    }
    return "click control " + name;
  }

  // The right number in practice, on the graph or under it; in the introduction any
  // number, or "Taller".
  std::string ClickRight() {
    ExerciseForm* form = Form();
    if (form == nullptr) return "click right without a window";
    const ExerciseState& s = form->Exercise().State();
    constexpr Control kRows[] = {Control::lblAnsClick, Control::lblGRAnsClick, Control::lblIntAnsClick,
                                 Control::lblIntGRAnsCk, Control::btnTallerShorter};
    const bool intro = s.IntroMode == -1;
    const Control row = kRows[choices_.Below(intro ? 5 : 2)];
    const int index = row == Control::btnTallerShorter ? 0 : intro ? 1 + choices_.Below(3) : s.GraphNumber[1];
    if (QWidget* widget = form->Widget(row, index)) QTest::mouseClick(widget, Qt::LeftButton);
    return "click " + std::to_string(static_cast<int>(row)) + "(" + std::to_string(index) + ")";
  }

  std::string Key() {
    ExerciseForm* form = Form();
    if (form == nullptr) return "key without a window";
    const Qt::Key key = kKeys[choices_.Below(static_cast<int>(std::size(kKeys)))];
    const Qt::KeyboardModifiers modifiers = kModifiers[choices_.Below(static_cast<int>(std::size(kModifiers)))];
    QTest::keyClick(Target(*form), key, modifiers);
    return "key " + std::to_string(key) + " modifiers " + std::to_string(modifiers.toInt());
  }

  // The focused widget of the exercise window, else the window.
  static QWidget* Target(ExerciseForm& form) {
    QWidget* focus = form.focusWidget();
    return focus != nullptr && form.isAncestorOf(focus) ? focus : &form;
  }

  // Every control's widget shows its state in the view, wholly inside the window, and
  // nothing covers a control the student uses.
  static void CheckWidgets(ExerciseForm& form, std::vector<std::string>& errors) {
    const ExerciseView& view = form.Exercise().View();
    for (const ControlSpec& row : ControlTable()) {
      const ControlState& state = view(row.control, row.index);
      const QWidget* widget = form.Widget(row.control, row.index);
      const std::string name = std::to_string(static_cast<int>(row.control)) + "(" + std::to_string(row.index) + ")";
      if (widget->isVisibleTo(&form) != state.visible) errors.push_back("widget " + name + " shown wrongly");
      if (widget->isEnabled() != state.enabled) errors.push_back("widget " + name + " enabled wrongly");
      if (!state.visible) continue;
      if (!form.rect().contains(widget->geometry())) errors.push_back("widget " + name + " reaches outside the window");
      const bool used = row.kind == ControlKind::Button || row.kind == ControlKind::Option || IsNumberLabel(row.control);
      const QWidget* top = testing::WidgetAt(form, widget->geometry().center());
      if (used && top != widget && !widget->isAncestorOf(top)) errors.push_back("widget " + name + " is covered");
    }
    if (form.parentWidget()->windowTitle().toStdString() != view.caption) errors.push_back("caption differs");
  }

  Shown shown_;
  SeededChoices choices_;
  SessionChecker checker_;
  ExerciseWindow* exercise_ = nullptr;  // lives as long as the main window, once opened
  std::deque<std::string> log_;
};

struct ScreenCase {
  const char* name;
  ScreenInfo screen;
};

class RandomGuiSessions : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RandomGuiSessions, KeepEveryPromiseThroughTheRealWidgets) {
  const std::uint64_t first = testing::FromEnvironment("CURVATA_SESSION_SEED", 1);
  const std::uint64_t count = testing::FromEnvironment("CURVATA_SOAK_SESSIONS", kDefaultSessions);
  SessionChecker::Milestones reached;
  for (std::uint64_t seed = first; seed < first + count && !HasFailure(); ++seed) {
    GuiSession session(GetParam().screen, seed);
    for (int step = 1; step <= kEventsPerSession; ++step) {
      const std::vector<std::string> errors = session.Step();
      if (errors.empty()) continue;
      std::string all;
      for (const std::string& what : errors) all += "\n  " + what;
      ADD_FAILURE() << "seed " << seed << ", " << GetParam().name << " screen, event " << step << ":" << all
                    << "\nlast events:" << session.RecentEvents();
      break;
    }
    reached.closing |= session.checker().reached().closing;
    reached.handOver |= session.checker().reached().handOver;
  }
  if (count >= kDefaultSessions && !HasFailure()) {
    EXPECT_TRUE(reached.closing) << "no session reached the closing message";
    EXPECT_TRUE(reached.handOver) << "no session finished the introduction";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, RandomGuiSessions,
                         ::testing::Values(ScreenCase{"large", kLargeScreen}, ScreenCase{"small", kSmallScreen}),
                         [](const ::testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace curvata
