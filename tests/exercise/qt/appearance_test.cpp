// How the exercise window looks: every text fits its label, the colours stay light
// under a dark desktop, and the drawing is sharp at any pixel density.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "exercise/qt/exercise_form.h"
#include "exercise/state/action_codes.h"
#include "exercise/view/control_names.h"
#include "support/language_choice.h"
#include "support/practice_harness.h"
#include "support/shown_font.h"
#include "support/test_screens.h"
#include "support/what_shows.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

// After each input: every text is wholly visible and apart from the others, and nothing covers a
// control the student uses.
void ExpectAllShows(ExerciseForm& form, std::set<std::string>& seen, const std::string& after) {
  testing::ExpectTextsFit(form, &seen);
  testing::ExpectTextsApart(form, after);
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
void PlayCheckingEveryText(Layout layout) {
  SeededRandomSource random(7);
  ExerciseWindow exercise(layout, DrawingUnitTwipsX(layout, kLargeScreen),
                          DrawingUnitTwipsY(layout, kLargeScreen), random);
  ExerciseForm form(exercise, kLargeScreen);
  form.show();
  form.Load(1);
  std::set<std::string> seen;
  const auto after = [&](const std::string& input) {
    const auto* shown = qobject_cast<QLabel*>(form.Widget(exercise.State().IntroMode ? Control::lblStoryIntro : Control::lblStory));
    return input + " (" + shown->text().left(40).toStdString() + ")";
  };
  auto key = [&](int k) {
    QTest::keyClick(&form, static_cast<Qt::Key>(k));
    ExpectAllShows(form, seen, after(std::string("the key ") + static_cast<char>(k)));
  };
  for (int option : {1, 0}) {
    testing::ClickWhereShown(form, *form.Widget(Control::btnTallerShorter, option));
    ExpectAllShows(form, seen, after("option " + std::to_string(option)));
  }
  // The one button on show that leads on is the default button (Continue, then Next Problem or
  // Review Missed Problems): it has the default frame, a screen reader hears it as the default, and a
  // click where it shows presses it. A graph offered to watch stands beside it, never the default.
  const QWidget* watch = form.Widget(Control::btnWatch);
  auto press = [&] {
    std::vector<QPushButton*> shown;
    for (QPushButton* button : form.findChildren<QPushButton*>()) {
      if (button == watch) EXPECT_FALSE(button->isDefault());
      else if (button->isVisible()) shown.push_back(button);
    }
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->isDefault()) << shown[0]->text().toStdString();
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(shown[0])->state().defaultButton) << shown[0]->text().toStdString();
    const std::string name = shown[0]->text().toStdString();
    testing::ClickWhereShown(form, *shown[0]);
    ExpectAllShows(form, seen, after(name));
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

TEST_P(Appearance, EveryTextFitsItsLabel) { PlayCheckingEveryText(GetParam()); }

// Each language's texts in both layouts: a translation too long for its box is the fault.
class TranslatedTexts : public ::testing::TestWithParam<std::tuple<Layout, const char*>> {};

TEST_P(TranslatedTexts, EveryTextFitsItsLabel) {
  const testing::LanguageChoice language({std::get<1>(GetParam())});
  ASSERT_EQ(ChosenLanguage(), std::get<1>(GetParam()));
  PlayCheckingEveryText(std::get<0>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, TranslatedTexts,
                         ::testing::Combine(::testing::Values(Layout::Large, Layout::Small),
                                            ::testing::Values("es", "de")),
                         [](const ::testing::TestParamInfo<std::tuple<Layout, const char*>>& p) {
                           return std::string(std::get<0>(p.param) == Layout::Large ? "Large_" : "Small_") +
                                  std::get<1>(p.param);
                         });

// Each control's font as the window's form data gives it (Arial 11.25 or 12, bold where
// marked), in the metric twin of the face, and the size it gets on screen: its points at the
// screen's logical resolution, in whole pixels.
TEST_P(Appearance, EachControlShowsItsFontAtItsSize) {
  struct Font {
    Control control;
    double points;
    bool bold;
  };
  const Font fonts[] = {
      {Control::btnContinue, 11.25, false},   {Control::btnTallerShorter, 11.25, false},
      {Control::picVaxis, 12, true},          {Control::btnReviewMissed, 11.25, false},
      {Control::btnNextProblem, 11.25, false}, {Control::lblIntGRAnsCk, 12, true},
      {Control::lblGRAnsClick, 12, true},     {Control::lblIntAnsClick, 12, true},
      {Control::lblAnsClick, 12, true},       {Control::lblNo, 11.25, false},
      {Control::lblRight, 11.25, false},      {Control::lblStoryIntro, 12, false},
      {Control::lblStory, 12, false},         {Control::lblErrorMess, 11.25, false},
      {Control::lblWhichGraph, 11.25, false}, {Control::lblHaxis, 12, true},
  };
  SeededRandomSource random(1);
  ExerciseWindow exercise(GetParam(), 15, 15, random);
  ExerciseForm form(exercise, kLargeScreen);
  form.Load(2);
  for (const Font& f : fonts) {
    for (int i = ElementCount(f.control) > 1 ? 1 : 0; i < ElementCount(f.control); ++i) {
      testing::ExpectShownFont(*form.Widget(f.control, i), {"Liberation Sans", f.points, f.bold},
                               std::string(ControlName(f.control)) + "(" + std::to_string(i) + ")");
    }
  }
}

// The numbers on the graph are drawn in the colours of their curves: 1 red, 2 green, 3 blue.
TEST_P(Appearance, TheNumbersOnTheGraphShowInTheirCurvesColours) {
  SeededRandomSource random(1);
  ExerciseWindow exercise(GetParam(), DrawingUnitTwipsX(GetParam(), kLargeScreen),
                          DrawingUnitTwipsY(GetParam(), kLargeScreen), random);
  ExerciseForm form(exercise, kLargeScreen);
  form.show();
  form.Load(2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QColor colours[] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
  for (int n = 1; n <= 3; ++n) {
    QWidget* label = form.Widget(Control::lblGRAnsClick, n);
    ASSERT_TRUE(label->isVisible());
    const QImage image = label->grab().toImage();
    std::set<int> inked;  // which of the three colours the digit shows
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        for (int c = 0; c < 3; ++c) {
          if (image.pixelColor(x, y) == colours[c]) inked.insert(c + 1);
        }
      }
    }
    EXPECT_EQ(inked, std::set<int>{n}) << "graph " << n;
  }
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
