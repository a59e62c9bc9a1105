/*
 * Drives a real ExerciseForm with mouse clicks, key presses and accessible actions, then compares
 * what its widgets show, say and draw with the lesson's texts and the layout tables. Each test
 * starts from a form that has been shown and given Load(1), laid over an ExerciseWindow that holds
 * the state. Input goes in through the form or its widgets; results are read back from labels,
 * visibility, the drawing surface or the tone signals. Choosing the first option and then pressing
 * Continue opens question 1, so the tests about answers begin with those two steps.
 */
#include "exercise/qt/exercise_form.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <string>
#include <utility>

#include "exercise/window/curve_to_hear.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "ui/numbers.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

using testing::ShownLessonText;

// Built anew for each test and layout, so marks and messages left by one test cannot reach the
// next.
class ExerciseFormTest : public ::testing::TestWithParam<Layout> {
 protected:
  // The drawing unit is worked out for the tested layout but always on the large screen, so the
  // small layout is checked there too.
  ExerciseFormTest()
      : exercise_(GetParam(), DrawingUnitTwipsX(GetParam(), kLargeScreen),
                  DrawingUnitTwipsY(GetParam(), kLargeScreen), random_),
        form_(std::make_unique<ExerciseForm>(exercise_, kLargeScreen)) {
    // Shown before the checks begin, because isVisible() is false for a child of a hidden window
    // and the visibility checks would then mean nothing. The wait's result is dropped, so a test
    // goes on even if the exposure times out.
    form_->show();
    static_cast<void>(QTest::qWaitForWindowExposed(form_.get()));
    form_->Load(1);
  }

  // Gives null when the widget is not a QLabel, so pass label controls here and use Widget() for
  // the rest.
  QLabel* Label(Control c, int i = 0) const { return qobject_cast<QLabel*>(form_->Widget(c, i)); }
  bool Shown(Control c, int i = 0) const { return form_->Widget(c, i)->isVisible(); }

  // The order of declaration matters: exercise_ is constructed with random_ and form_ with
  // exercise_, and destruction in reverse takes the form down first.
  testing::ScriptedRandom random_;
  ExerciseWindow exercise_;
  std::unique_ptr<ExerciseForm> form_;
};

TEST_P(ExerciseFormTest, RendersTheFormDataAndTheCaption) {
  EXPECT_EQ(form_->windowTitle(), QString::fromStdString(ShownLessonText("/captions/introduction")));
  EXPECT_EQ(form_->size(), GetParam() == Layout::Large ? QSize(765, 575) : QSize(844, 488));
  // lblHaxis: left 1440 / 2280 twips, top 6000 / 5640 twips.
  EXPECT_EQ(Label(Control::lblHaxis)->pos(), GetParam() == Layout::Large ? QPoint(96, 400) : QPoint(152, 376));
  EXPECT_EQ(Label(Control::lblHaxis)->text(), "time");
  EXPECT_EQ(form_->Widget(Control::picVaxis)->accessibleName(), "height");
  EXPECT_TRUE(Label(Control::lblStoryIntro)->text().contains('\n')) << "two lines, one under the other";
  EXPECT_FALSE(Shown(Control::lblAnsClick, 0));
  EXPECT_EQ(Label(Control::lblAnsClick, 2)->palette().color(QPalette::WindowText), ToQColor(kGreen));
}

// One continuous session: an option, Continue, the wrong answer 2, then the right answer 1. Each
// check relies on the steps before it, so a step can't be moved or dropped alone.
TEST_P(ExerciseFormTest, ClicksKeysAndEnterReachTheWindowWhateverHasTheFocus) {
  auto* taller = qobject_cast<QRadioButton*>(form_->Widget(Control::btnTallerShorter, 0));
  QTest::keyClick(taller, Qt::Key_1);
  EXPECT_FALSE(Shown(Control::lblNo, 1)) << "no question is open on the first screen";

  QTest::mouseClick(taller, Qt::LeftButton);
  EXPECT_EQ(Label(Control::lblErrorMess)->text(), QString::fromStdString(ShownLessonText("/introduction/taller")));
  ASSERT_TRUE(Shown(Control::btnContinue));

  QTest::keyClick(taller, Qt::Key_Return);  // the option keeps the focus; Enter still presses Continue
  EXPECT_FALSE(Shown(Control::btnContinue));
  EXPECT_TRUE(Shown(Control::lblAnsClick, 3));

  // The key is still sent to the radio button, yet it must count as answer 2 to the question that
  // is now open.
  QTest::keyClick(taller, Qt::Key_2);
  EXPECT_TRUE(Shown(Control::lblNo, 2));
  EXPECT_EQ(Label(Control::lblErrorMess)->text(), QString::fromStdString(ShownLessonText("/introduction/question1Wrong")));

  // Clicking the number on the graph answers just as its digit does. The right answer also takes
  // away the mark left under 2.
  QTest::mouseClick(form_->Widget(Control::lblGRAnsClick, 1), Qt::LeftButton);
  EXPECT_TRUE(Shown(Control::lblRight, 1));
  EXPECT_FALSE(Shown(Control::lblNo, 2));
  EXPECT_TRUE(Shown(Control::btnContinue));
}

TEST_P(ExerciseFormTest, ScreenReadersHearTheGraphTheNumbersAndWhereTheFocusGoes) {
  EXPECT_EQ(form_->accessibleName(), "Graph of height against time");
  // Before question 1's graphs are drawn, this label's description is its number alone; the shape
  // joins it later, as EveryNumberLabelIsDescribed checks.
  EXPECT_EQ(form_->Widget(Control::lblGRAnsClick, 2)->accessibleDescription(), "Graph 2");
  EXPECT_EQ(form_->Widget(Control::lblIntGRAnsCk, 3)->accessibleDescription().toStdString(),
            "Part 3: " + ShownLessonText("/curveDescriptions/parts/3"));
  EXPECT_EQ(Label(Control::lblAnsClick, 1)->text(), "1");

  QApplication::setActiveWindow(form_.get());
  auto* taller = form_->Widget(Control::btnTallerShorter, 0);
  QTest::mouseClick(taller, Qt::LeftButton);
  EXPECT_EQ(form_->focusWidget(), form_->Widget(Control::btnContinue)) << "the button that appears";
  // Return hides the button that holds the focus, so the focus has to move. It must land on the
  // form itself, where digit keys are still heard.
  QTest::keyClick(form_->Widget(Control::btnContinue), Qt::Key_Return);
  EXPECT_EQ(form_->focusWidget(), form_.get()) << "Continue went away";
}

// A screen reader answers through the options' own accessible action, not a click.
TEST_P(ExerciseFormTest, ScreenReadersAnswerThroughTheOptionsToggleAction) {
  // A fatal assertion inside a lambda returns from the lambda alone, so after a missing interface
  // the test body still runs on to its own checks.
  const auto toggle = [&](int option) {
    QWidget* widget = form_->Widget(Control::btnTallerShorter, option);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };
  // The wrong option gives its message but no Continue. Toggling the other one must then replace
  // the message and bring the button, so a wrong choice does not close the step.
  toggle(1);
  EXPECT_EQ(Label(Control::lblErrorMess)->text(), QString::fromStdString(ShownLessonText("/introduction/shorter")));
  EXPECT_FALSE(Shown(Control::btnContinue));
  toggle(0);
  EXPECT_EQ(Label(Control::lblErrorMess)->text(), QString::fromStdString(ShownLessonText("/introduction/taller")));
  EXPECT_TRUE(Shown(Control::btnContinue));
}

TEST_P(ExerciseFormTest, ScreenReadersPressTheNumbersThroughTheirAction) {
  QTest::mouseClick(form_->Widget(Control::btnTallerShorter, 0), Qt::LeftButton);
  QTest::keyClick(form_.get(), Qt::Key_Return);  // question 1
  QAccessibleInterface* two = QAccessible::queryAccessibleInterface(form_->Widget(Control::lblAnsClick, 2));
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->text(QAccessible::Name), "2");
  // Two lesson texts run together: the one for graph 2, then the one for its curve, shape 11.
  EXPECT_EQ(two->text(QAccessible::Description).toStdString(),
            ShownLessonText("/curveDescriptions/graphs/2") + ShownLessonText("/curveDescriptions/shapes/11"));
  ASSERT_NE(two->actionInterface(), nullptr);
  two->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(Shown(Control::lblNo, 2));

  // The story label does have an action interface, but its list of names is empty, so a screen
  // reader has nothing to press there.
  QAccessibleInterface* story = QAccessible::queryAccessibleInterface(form_->Widget(Control::lblStoryIntro));
  EXPECT_TRUE(story->actionInterface()->actionNames().isEmpty()) << "only the numbers can be pressed";
}

TEST_P(ExerciseFormTest, TheSurfaceKeepsTheDrawingInTheWindowsUnit) {
  const QImage& image = form_->Surface().Image();
  // The thick vertical axis: x = OriginX, from y 36 (large) or 4 (small) down to the origin.
  const int x = GetParam() == Layout::Large ? 96 : RoundToInt(136 * kSmallUnitTwipsX / 15);
  // A row well below the axis's top end in either layout, so the sample crosses the line and not
  // its tip.
  const int y = GetParam() == Layout::Large ? 200 : 168;
  // The image is stored in device pixels while x and y are logical ones: at ratio 2, x 96 is read
  // from column 192.
  const qreal r = image.devicePixelRatio();  // pixels are read in device pixels
  EXPECT_EQ(FromQColor(image.pixelColor(RoundToInt(x * r), RoundToInt(y * r))), kBlack);
  // White 20 logical pixels to the right shows that the black sample came from a line and not from
  // a filled area.
  EXPECT_EQ(FromQColor(image.pixelColor(RoundToInt((x + 20) * r), RoundToInt(y * r))), kWhite);
}

// Twips become pixels by rounding to the nearest: 268 twips (the small layout's message
// label) is 17.87 pixels, so 18.
TEST_P(ExerciseFormTest, EveryControlSitsAtItsTwipsRoundedToPixels) {
  // With the default rounding mode nearbyint sends an exact half to the even neighbour, so 8.5
  // would become 8 and not 9.
  const auto pixels = [](double twips) { return static_cast<int>(std::nearbyint(twips / 15.0)); };
  const ExerciseView& view = exercise_.View();
  for (const ControlSpec& row : ControlTable()) {
    SCOPED_TRACE(std::string(row.caption) + " " + std::to_string(static_cast<int>(row.control)) + "(" +
                 std::to_string(row.index) + ")");
    // The expected position comes from the window's current state, the expected size from the
    // layout's table.
    const ControlState& state = view(row.control, row.index);
    const QWidget* widget = form_->Widget(row.control, row.index);
    EXPECT_EQ(widget->pos(), QPoint(pixels(state.left), pixels(state.top)));
    const TwipsRect& box = RectFor(row, GetParam());
    // A label that fits itself to its text has no table width to match, so its position alone is
    // checked. Other labels are checked for width but not height, the remaining kinds of control
    // for both.
    const bool fitted = row.kind == ControlKind::Label && StyleFor(row, GetParam()).autoSize;
    if (row.kind != ControlKind::Label) {
      EXPECT_EQ(widget->size(), QSize(pixels(box.width), pixels(box.height)));
    } else if (!fitted) {
      EXPECT_EQ(widget->width(), pixels(box.width));
    }
  }
  EXPECT_EQ(Label(Control::lblErrorMess)->x(), GetParam() == Layout::Large ? 96 : 18);
}

// Every number label of every row tells a screen reader what it picks: the speed graph's parts
// their shapes from the start, the graphs theirs once drawn (the lesson's three height graphs:
// 1 the falling line, shape 13; 2 the rising one, 11; 3 the level one, 14); the placeholders
// say nothing.
TEST_P(ExerciseFormTest, EveryNumberLabelIsDescribed) {
  const auto described = [&](Control row, int n) { return form_->Widget(row, n)->accessibleDescription().toStdString(); };
  const auto curve = [](const std::string& pointer) { return ShownLessonText("/curveDescriptions/" + pointer); };
  // Index 0 is the placeholder in each of the four rows, which is why the loops below run from 1
  // to 3.
  for (const Control row : {Control::lblAnsClick, Control::lblGRAnsClick, Control::lblIntAnsClick, Control::lblIntGRAnsCk}) {
    EXPECT_TRUE(described(row, 0).empty());
  }
  // Checked before question 1 opens: the part labels already tell their shapes, while lblAnsClick
  // still says just "Graph 1" to "Graph 3".
  for (int n = 1; n <= 3; ++n) {
    const std::string part = "Part " + std::to_string(n) + ": " + curve("parts/" + std::to_string(n));
    EXPECT_EQ(described(Control::lblIntAnsClick, n), part);
    EXPECT_EQ(described(Control::lblIntGRAnsCk, n), part);
    EXPECT_EQ(described(Control::lblAnsClick, n), "Graph " + std::to_string(n));
  }
  // The first graph has no number: the graph itself tells its one curve's shape, the rising line's.
  EXPECT_EQ(form_->accessibleDescription().toStdString(), curve("shapes/11"));
  QTest::mouseClick(form_->Widget(Control::btnTallerShorter, 0), Qt::LeftButton);
  QTest::mouseClick(form_->Widget(Control::btnContinue), Qt::LeftButton);
  EXPECT_TRUE(form_->accessibleDescription().isEmpty()) << "its numbers tell the curves now";
  // Pairs a graph's number with its curve's shape. For graph 1 the expected words are graphs/1
  // followed by shapes/13, and the labels of both rows must say the same.
  const std::pair<int, const char*> kShapes[] = {{1, "13"}, {2, "11"}, {3, "14"}};
  for (const auto& [n, shape] : kShapes) {
    const std::string graph = curve("graphs/" + std::to_string(n)) + curve(std::string("shapes/") + shape);
    EXPECT_EQ(described(Control::lblAnsClick, n), graph);
    EXPECT_EQ(described(Control::lblGRAnsClick, n), graph);
  }
}

// The keypad's digits answer as the row above the letters does, with NumLock on.
TEST_P(ExerciseFormTest, KeypadDigitsAnswer) {
  QTest::mouseClick(form_->Widget(Control::btnTallerShorter, 0), Qt::LeftButton);
  QTest::keyClick(form_.get(), Qt::Key_Return);  // question 1
  QTest::keyClick(form_.get(), Qt::Key_2, Qt::KeypadModifier);
  EXPECT_TRUE(Shown(Control::lblNo, 2));
  EXPECT_EQ(Label(Control::lblErrorMess)->text(), QString::fromStdString(ShownLessonText("/introduction/question1Wrong")));
  // The wrong 2 leaves the question open, so a second digit is still taken. Either mark will do,
  // since what matters is that the key answered, not whether 3 is right.
  QTest::keyClick(form_.get(), Qt::Key_3, Qt::KeypadModifier);
  EXPECT_TRUE(Shown(Control::lblNo, 3) || Shown(Control::lblRight, 3)) << "the keypad's 3 answered too";
}

// Alt with the key of a digit plays that graph's tone, as does a number label's "Listen" for a
// screen reader, and answers nothing; Escape stops the tone. The key is found by its place too:
// on a French keyboard it types "&".
TEST_P(ExerciseFormTest, ListeningKeysPlayAGraphAndAnswerNothing) {
  std::vector<std::vector<float>> asked;
  int stopped = 0;
  QObject::connect(form_.get(), &ExerciseForm::ToneAsked, [&](const std::vector<float>& tone) { asked.push_back(tone); });
  QObject::connect(form_.get(), &ExerciseForm::ToneStopped, [&] { ++stopped; });
  QTest::mouseClick(form_->Widget(Control::btnTallerShorter, 0), Qt::LeftButton);
  QTest::keyClick(form_.get(), Qt::Key_Return);  // question 1, the three height graphs
  QTest::keyClick(form_.get(), Qt::Key_2, Qt::AltModifier);
  // The key and its text say "&", so the scan code 10, the first key of the digit row, is what
  // makes it a 1. It is sent to the label of number 2 and must still play graph 1: the key
  // decides, not the widget that receives it.
  QKeyEvent french(QEvent::KeyPress, Qt::Key_Ampersand, Qt::AltModifier, 10, 38, 0x8, "&");
  QApplication::sendEvent(form_->Widget(Control::lblAnsClick, 2), &french);
  QAccessible::queryAccessibleInterface(form_->Widget(Control::lblAnsClick, 3))->actionInterface()->doAction("Listen");
  // Fatal, because the next lines index the list. The tones are expected in the order asked: 2, 1,
  // 3.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0], ToneOfNumber(exercise_, 2));
  EXPECT_EQ(asked[1], ToneOfNumber(exercise_, 1));
  EXPECT_EQ(asked[2], ToneOfNumber(exercise_, 3));
  // Gives the comparisons above their force: if these tones were equal, they could not tell which
  // graph was played.
  EXPECT_NE(asked[0], asked[1]);
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(Shown(Control::lblNo, n) || Shown(Control::lblRight, n)) << "no answer";
  // A count of exactly one also shows that none of the three plays emitted ToneStopped by itself.
  QTest::keyClick(form_.get(), Qt::Key_Escape);
  EXPECT_EQ(stopped, 1);
  const QStringList actions = QAccessible::queryAccessibleInterface(form_->Widget(Control::lblAnsClick, 1))->actionInterface()->actionNames();
  EXPECT_TRUE(actions.contains("Listen")) << actions.join(", ").toStdString();
}

// Each test above runs once per layout, so an expectation that differs between them has to branch
// on GetParam().
INSTANTIATE_TEST_SUITE_P(BothLayouts, ExerciseFormTest, ::testing::Values(Layout::Large, Layout::Small));

}  // namespace
}  // namespace curvata
