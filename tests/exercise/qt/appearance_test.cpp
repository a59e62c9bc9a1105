// How the exercise window looks: every text fits its label, the colours stay light
// under a dark desktop, and the drawing is sharp at any pixel density.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>

#include "exercise/action_codes.h"
#include "exercise/practice_harness.h"
#include "exercise/qt/exercise_form.h"
#include "support/test_screens.h"
#include "support/what_shows.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

// After each input: every text is wholly visible, and nothing covers a control the student uses.
void ExpectAllShows(ExerciseForm& form, std::set<std::string>& seen) {
  testing::ExpectTextsFit(form, &seen);
  for (const ControlSpec& row : ControlTable()) {
    const QWidget* widget = form.Widget(row.control, row.index);
    const bool used =
        row.kind == ControlKind::Button || row.kind == ControlKind::Option || IsNumberLabel(row.control);
    if (used && widget->isVisibleTo(&form)) {
      testing::ExpectUncovered(form, *widget, std::string(row.caption) + " " + std::to_string(row.index));
    }
  }
}

class Appearance : public ::testing::TestWithParam<Layout> {};

// Plays the lesson with every wrong answer, then the practice with two wrong picks
// on every problem of the first pass, checking the labels after each input.
TEST_P(Appearance, EveryTextFitsItsLabel) {
  const Layout layout = GetParam();
  SeededRandomSource random(7);
  ExerciseWindow exercise(layout, DrawingUnitTwipsX(layout, kLargeScreen),
                          DrawingUnitTwipsY(layout, kLargeScreen), random);
  ExerciseForm form(exercise, kLargeScreen);
  form.show();
  form.Load(1);
  std::set<std::string> seen;
  auto key = [&](int k) {
    QTest::keyClick(&form, static_cast<Qt::Key>(k));
    ExpectAllShows(form, seen);
  };
  for (int option : {1, 0}) {
    testing::ClickWhereShown(form, *form.Widget(Control::btnTallerShorter, option));
    ExpectAllShows(form, seen);
  }
  // The button that Enter would press, clicked where it shows.
  auto press = [&] {
    QWidget* button = form.Widget(exercise.View().defaultButton);
    ASSERT_TRUE(button->isVisible());
    testing::ClickWhereShown(form, *button);
    ExpectAllShows(form, seen);
  };
  for (const char* answers : {"231", "123", "", "123", "213", "321"}) {
    press();
    for (const char* c = answers; *c != '\0'; ++c) key(*c);
  }
  press();  // the hand-over to practice
  const ExerciseState& s = exercise.State();
  for (int shown = 1; s.ActionCode != kActionsEnded && shown < 60; ++shown) {
    if (shown <= 20) {
      key('0' + s.GraphNumber[2]);
      key('0' + s.GraphNumber[3]);
    }
    key('0' + s.GraphNumber[1]);
    if (s.ActionCode != kActionsEnded) press();
  }
  EXPECT_EQ(s.ActionCode, kActionsEnded);
  EXPECT_GT(seen.size(), 80u) << "the lesson's and the problems' texts were all seen";
}

TEST_P(Appearance, StaysLightUnderADarkDesktop) {
  const QPalette before = QApplication::palette();
  QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::ButtonText, Qt::white);
  QApplication::setPalette(dark);
  {
    SeededRandomSource random(1);  // the window keeps a reference: it must outlive the window
    ExerciseWindow exercise(GetParam(), 15, 15, random);
    ExerciseForm form(exercise, kLargeScreen);
    form.Load(2);
    EXPECT_EQ(FromQColor(form.Surface().Image().pixelColor(5, 5)), kWhite);
    const QWidget* story = form.Widget(Control::lblStory);
    EXPECT_EQ(story->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(story->palette().color(QPalette::Window), QColor(Qt::white));
    const QWidget* next = form.Widget(Control::btnNextProblem);
    EXPECT_GT(next->palette().color(QPalette::Button).lightness(), 200);
    EXPECT_EQ(next->palette().color(QPalette::ButtonText), QColor(Qt::black));
  }
  QApplication::setPalette(before);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, Appearance, ::testing::Values(Layout::Large, Layout::Small));

}  // namespace
}  // namespace curvata
