// Plays a whole practice through the real widgets, as a student would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <set>

#include "exercise/qt/exercise_form.h"
#include "exercise/state/action_codes.h"
#include "support/lesson_data.h"
#include "support/shown_main_window.h"
#include "support/test_screens.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

using testing::ShownLessonText;

// Collects the distinct colours of an image; repeats collapse in the set. Rows are read as QRgb,
// so the image must have 32 bits per pixel, and QColor drops the alpha.
std::set<Color> ColoursIn(const QImage& image) {
  std::set<Color> colours;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) colours.insert(FromQColor(QColor(line[x])));
  }
  return colours;
}

// Holds no shared state: the parameter is a screen, and the test builds its own main window from
// it.
class PracticePlay : public ::testing::TestWithParam<ScreenInfo> {};

TEST_P(PracticePlay, FromTheMenuToTheClosingMessageWithAReviewPass) {
  Shown program(GetParam(), {GetParam().widthPx, GetParam().heightPx - 40});
  MainWindow& main = program.window;
  main.action("mnuPractice")->trigger();
  ExerciseForm* form = main.exerciseForm();
  ASSERT_NE(form, nullptr);
  // Refers to the running exercise, so each read below sees the state after the latest click or
  // key.
  const ExerciseState& state = form->Exercise().State();
  auto label = [&](Control c, int i = 0) { return qobject_cast<QLabel*>(form->Widget(c, i)); };

  int shown = 0;
  int missed = 0;
  // The cap of 40 ends the loop should the practice never finish; the expected run is 20 problems
  // and 3 repeats, 23 in all.
  while (state.ActionCode != kActionsEnded && shown < 40) {
    ++shown;
    // Entry 1 holds the right graph's number and entry 2 a wrong one's, so both are read afresh
    // for each problem.
    const int right = state.GraphNumber[1];
    ASSERT_EQ(state.AcceptAnswer, -1);
    EXPECT_TRUE(label(Control::lblWhichGraph)->isVisible());
    EXPECT_FALSE(label(Control::lblStory)->text().isEmpty());
    const std::set<Color> drawn = ColoursIn(form->Surface().Image());
    for (Color c : {kBlack, kRed, kGreen, kBlue}) EXPECT_TRUE(drawn.count(c)) << "problem " << state.ProblemNum;

    if (shown <= 3) {  // miss the first three problems once, by a click on the graph
      const int wrong = state.GraphNumber[2];
      QTest::mouseClick(form->Widget(Control::lblGRAnsClick, wrong), Qt::LeftButton);
      EXPECT_TRUE(label(Control::lblNo, wrong)->isVisible());
      EXPECT_TRUE(label(Control::lblErrorMess)->text().startsWith(QStringLiteral("Graph %1 ").arg(wrong)));
      ++missed;
    }
    // Even turns answer by digit key and odd ones by mouse, so both ways are used along the run.
    if (shown % 2 == 0) {
      QTest::keyClick(form, static_cast<char>('0' + right));
    } else {
      QTest::mouseClick(form->Widget(Control::lblAnsClick, right), Qt::LeftButton);
    }
    EXPECT_TRUE(label(Control::lblRight, right)->isVisible());
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(label(Control::lblGRAnsClick, n)->isVisible());
    // The numbers on the graphs are gone by now, but the right curve must still be drawn in its
    // own colour.
    EXPECT_TRUE(ColoursIn(form->Surface().Image()).count(state.CurveColor[static_cast<std::size_t>(right)]));

    QTest::keyClick(form, static_cast<char>('0' + right));  // answered: ignored
    // One miss and one right answer make 2 tries, a right answer alone makes 1. Had the repeated
    // digit counted, these would be 3 and 2.
    EXPECT_EQ(state.Tries, shown <= 3 ? 2 : 1);
    // Return leads on to the next problem. It is not sent after the last one, so the closing
    // message is checked just as the final answer left it.
    if (state.ActionCode != kActionsEnded) QTest::keyClick(form, Qt::Key_Return);
  }
  EXPECT_EQ(shown, 20 + missed);
  const QString closing = GetParam().heightPx >= 768
                              ? QString::fromStdString(ShownLessonText("/closing/large"))
                              : QString::fromStdString(ShownLessonText("/closing/small"));
  EXPECT_EQ(label(Control::lblErrorMess)->text(), closing);
  EXPECT_TRUE(label(Control::lblErrorMess)->isVisible());
  EXPECT_EQ(label(Control::lblErrorMess)->frameShape(), GetParam().heightPx >= 768 ? QFrame::NoFrame : QFrame::Box);
  EXPECT_FALSE(form->Widget(Control::btnNextProblem)->isVisible());
  EXPECT_FALSE(form->Widget(Control::btnReviewMissed)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, PracticePlay, ::testing::Values(kLargeScreen, kSmallScreen));

}  // namespace
}  // namespace curvata
