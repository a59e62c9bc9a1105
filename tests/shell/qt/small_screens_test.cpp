// On an 800 x 600 and a 640 x 480 screen the exercise window is larger than the workspace,
// which scrolls: after every step of the introduction and of a practice, what the student
// reads and answers below the graph, and the control with the focus, are in the visible
// part of the workspace and nothing covers them there; what the step brought shows whole.
// Each input goes to where the screen shows its control. In each language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <map>
#include <string>
#include <tuple>

#include "exercise/qt/exercise_form.h"
#include "exercise/state/action_codes.h"
#include "exercise/view/control_names.h"
#include "support/language_choice.h"
#include "support/shown_main_window.h"
#include "ui/qt/label_words.h"

namespace curvata {
namespace {

struct SmallScreen {
  ScreenInfo screen;
  QSize frame;
  const char* name;
  // Whether every text and control shows whole. At 640 pixels across, a message at the
  // form's left and a button at its right do not fit the view together: the button shows
  // whole, and a text the step brought whenever it fits beside what the student presses
  // and the graph's left edge; the others show their centres.
  bool whole;
};

void PrintTo(const SmallScreen& s, std::ostream* os) { *os << s.name; }

class SmallScreens : public ::testing::TestWithParam<std::tuple<SmallScreen, const char*>> {
 protected:
  SmallScreens() : language_({std::get<1>(GetParam())}), shown_(Screen().screen, Screen().frame) {}
  static const SmallScreen& Screen() { return std::get<0>(GetParam()); }

  QWidget& View() const { return *shown_.window.mdiArea()->viewport(); }
  ExerciseForm& Form() const { return *shown_.window.exerciseForm(); }

  // `what` of `widget`, in the workspace's view: inside the visible part, and `widget` is
  // what a click at its centre reaches.
  void ExpectInSight(const QWidget& widget, const QRect& what, const std::string& name, bool whole) const {
    const QRect inView(widget.mapTo(&View(), what.topLeft()), what.size());
    EXPECT_TRUE(whole ? View().rect().contains(inView) : View().rect().contains(inView.center()))
        << name << " at " << inView.x() << ", " << inView.y() << " (" << inView.width() << " x " << inView.height()
        << ") in a view of " << View().width() << " x " << View().height() << " after " << step_;
    const QWidget* top = View().childAt(inView.center());
    EXPECT_TRUE(top == &widget || widget.isAncestorOf(top)) << name << " is covered after " << step_;
  }

  // The words each shown label below the graph holds.
  std::map<const QLabel*, QString> Words() const {
    std::map<const QLabel*, QString> words;
    for (const QLabel* label : Form().findChildren<QLabel*>()) {
      if (label->isVisible() && !label->text().isEmpty()) words[label] = label->text();
    }
    return words;
  }

  // Across the form: what the student presses (the buttons, the options, the numbers' words)
  // and the vertical axis's caption.
  QRect PressedAndGraphEdge() const {
    QRect span = Form().Widget(Control::picVaxis)->geometry();
    for (const ControlSpec& row : ControlTable()) {
      const QWidget* widget = Form().Widget(row.control, row.index);
      if (!widget->isVisible()) continue;
      if (row.kind == ControlKind::Button || row.kind == ControlKind::Option) span |= widget->geometry();
      const auto* label = qobject_cast<const QLabel*>(widget);
      if (label != nullptr && IsNumberLabel(row.control) && !label->text().isEmpty()) {
        span |= WordsOf(*label).translated(label->pos());
      }
    }
    return span;
  }

  void ExpectAllInSight() {
    QApplication::processEvents();
    const std::map<const QLabel*, QString> now = Words();
    const QRect pressed = PressedAndGraphEdge();
    for (const ControlSpec& row : ControlTable()) {
      const QWidget* widget = Form().Widget(row.control, row.index);
      if (IsGraphPart(row.control) || !widget->isVisible()) continue;
      const std::string name = std::string(ControlName(row.control)) + "(" + std::to_string(row.index) + ")";
      if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (label->text().isEmpty()) continue;
        const auto before = before_.find(label);
        const bool brought = before == before_.end() || before->second != now.at(label);
        const bool fits = (pressed | WordsOf(*label).translated(label->pos())).width() <= View().width();
        ExpectInSight(*label, WordsOf(*label), name + " \"" + label->text().toStdString() + "\"",
                      Screen().whole || (brought && fits));
      } else {
        ExpectInSight(*widget, widget->rect(), name, true);
      }
    }
    before_ = now;
    const QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no focus after " << step_;
    if (focus != &Form()) ExpectInSight(*focus, focus->rect(), "the focus", Screen().whole);
  }

  // Clicks the control where the workspace shows it.
  void Click(Control control, int index = 0) {
    step_ = "a click on " + std::string(ControlName(control)) + "(" + std::to_string(index) + ")";
    const QWidget* widget = Form().Widget(control, index);
    const QPoint center = widget->mapTo(&View(), widget->rect().center());
    QWidget* top = View().childAt(center);
    ASSERT_NE(top, nullptr) << step_ << ": nothing there";
    QTest::mouseClick(top, Qt::LeftButton, Qt::NoModifier, top->mapFrom(&View(), center));
    ExpectAllInSight();
  }

  void Key(char digit) {
    step_ = std::string("the key ") + digit;
    QTest::keyClick(QApplication::focusWidget(), digit);
    ExpectAllInSight();
  }

  void Open(const char* command) {
    step_ = std::string("opening ") + command;
    shown_.window.action(command)->trigger();
    ASSERT_NE(shown_.window.exerciseForm(), nullptr);
    ExpectAllInSight();
  }

  testing::LanguageChoice language_;  // before the windows, which take their texts when made
  Shown shown_;
  std::string step_;
  std::map<const QLabel*, QString> before_;
};

// The welcome window is wider than the workspace: its words show whole all the same.
TEST_P(SmallScreens, TheWelcomeWindowsWordsShowWhole) {
  QApplication::processEvents();
  const auto* hello = shown_.window.mdiArea()->findChild<QMdiSubWindow*>(QStringLiteral("frmHello"));
  ASSERT_NE(hello, nullptr);
  step_ = "the start";
  for (const QLabel* label : hello->widget()->findChildren<QLabel*>()) {
    ExpectInSight(*label, WordsOf(*label), label->text().toStdString(), true);
  }
}

TEST_P(SmallScreens, TheIntroductionStepByStepWithWrongAnswers) {
  Open("mnuIntro");
  const ExerciseState& state = Form().Exercise().State();
  // Shorter, then Taller; each question missed once, then answered.
  Click(Control::btnTallerShorter, 1);
  Click(Control::btnTallerShorter, 0);
  Click(Control::btnContinue);
  for (const char* answers : {"21", "13", "", "13", "32", "21"}) {
    for (const char* a = answers; *a != '\0'; ++a) Key(*a);
    Click(Control::btnContinue);
  }
  EXPECT_EQ(state.IntroMode, 0) << "the lesson handed over to the practice";
}

TEST_P(SmallScreens, APracticeToItsEndWithMissesAndAReviewPass) {
  Open("mnuPractice");
  const ExerciseState& state = Form().Exercise().State();
  for (int shown = 1; state.ActionCode != kActionsEnded && shown <= 30; ++shown) {
    const int right = state.GraphNumber[1];
    if (shown <= 2) Key(static_cast<char>('0' + state.GraphNumber[2]));
    Click(Control::lblAnsClick, right);
    if (state.ActionCode == kActionsEnded) break;
    Click(Form().Widget(Control::btnNextProblem)->isVisible() ? Control::btnNextProblem : Control::btnReviewMissed);
  }
  EXPECT_EQ(state.ActionCode, kActionsEnded);
}

INSTANTIATE_TEST_SUITE_P(Screens, SmallScreens,
                         ::testing::Combine(::testing::Values(SmallScreen{kSmallScreen, {800, 560}, "800x600", true},
                                                              SmallScreen{kTinyScreen, {640, 440}, "640x480", false}),
                                            ::testing::Values("en", "es", "de")),
                         [](const ::testing::TestParamInfo<std::tuple<SmallScreen, const char*>>& p) {
                           return std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param);
                         });

}  // namespace
}  // namespace curvata
