// Draw the Story in the desktop form: the mouse draws on the graph, Check judges, and the arrows
// move the pen, each step heard as a tone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "exercise/qt/exercise_form.h"
#include "support/language_choice.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "ui/qt/form_geometry.h"

namespace curvata {
namespace {

using testing::LessonData;

// A place across and a height up the graph, in hundredths, as a pixel of the form: a drawing
// unit is a pixel at 15 twips a pixel.
QPoint OnGraph(double place, double height, Layout layout = Layout::Large) {
  const auto& f = LessonData()["frames"][layout == Layout::Large ? "large" : "small"];
  return QPoint(static_cast<int>(f["originX"].get<double>() + place / 100 * f["width"].get<double>()),
                static_cast<int>(f["originY"].get<double>() - height / 100 * f["height"].get<double>()));
}

// One drag of the mouse through the points, ten moves between each two.
void DragOn(QWidget* form, const std::vector<std::array<double, 2>>& points, Layout layout = Layout::Large) {
  QTest::mousePress(form, Qt::LeftButton, {}, OnGraph(points[0][0], points[0][1], layout));
  for (std::size_t i = 1; i < points.size(); ++i) {
    for (double t = 0.1; t <= 1.001; t += 0.1) {
      const double place = points[i - 1][0] + t * (points[i][0] - points[i - 1][0]);
      const double height = points[i - 1][1] + t * (points[i][1] - points[i - 1][1]);
      QTest::mouseMove(form, OnGraph(place, height, layout));
    }
  }
  QTest::mouseRelease(form, Qt::LeftButton, {}, OnGraph(points.back()[0], points.back()[1], layout));
}

class DrawFormTest : public ::testing::Test {
 protected:
  DrawFormTest()
      : exercise_(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen), DrawingUnitTwipsY(Layout::Large, kLargeScreen),
                  random_),
        form_(std::make_unique<ExerciseForm>(exercise_, kLargeScreen)) {
    form_->show();
    static_cast<void>(QTest::qWaitForWindowExposed(form_.get()));
    form_->Load(3);
  }

  void Drag(const std::vector<std::array<double, 2>>& points) { DragOn(form_.get(), points); }

  QString Message() const { return qobject_cast<QLabel*>(form_->Widget(Control::lblErrorMess))->text(); }

  testing::ScriptedRandom random_;  // zeros: the first story is problem 2
  ExerciseWindow exercise_;
  std::unique_ptr<ExerciseForm> form_;
};

TEST_F(DrawFormTest, TheMouseDrawsTheSketchAndCheckJudgesIt) {
  ASSERT_EQ(exercise_.State().ProblemNum, 2);
  EXPECT_EQ(form_->windowTitle(), QString::fromStdString(LessonData()["captions"]["draw"].get<std::string>()));
  EXPECT_TRUE(form_->Widget(Control::btnCheck)->isVisible());
  // Problem 2: up from the bottom to the middle within the first third, then straight down.
  Drag(testing::TracedSketch(2));
  EXPECT_EQ(form_->accessibleDescription(), "Your graph starts at zero; rises, then falls to zero; ends at zero.");
  QTest::mouseClick(form_->Widget(Control::btnCheck), Qt::LeftButton);
  EXPECT_EQ(Message(), "Right!");
  EXPECT_TRUE(form_->Widget(Control::btnNextStory)->isVisible());
  EXPECT_FALSE(form_->Widget(Control::btnCheck)->isVisible());
  EXPECT_EQ(form_->focusWidget(), form_->Widget(Control::btnNextStory)) << "the way on takes the focus";
}

TEST_F(DrawFormTest, TheArrowsMoveThePenAndEachStepIsHeard) {
  QSignalSpy tones(form_.get(), &ExerciseForm::ToneAsked);
  form_->setFocus();
  QTest::keyClick(form_.get(), Qt::Key_Down);
  for (int i = 0; i < 25; ++i) QTest::keyClick(form_.get(), Qt::Key_Right);
  EXPECT_EQ(tones.count(), 26);
  QTest::keyClick(form_.get(), Qt::Key_D);
  EXPECT_EQ(Message(), "Your graph starts above zero; stays level; ends above zero.");
  QTest::keyClick(form_.get(), Qt::Key_Return);  // Check, the default button
  EXPECT_EQ(Message(), "The push speeds the wagon up, then it slows down as it coasts.");
}

// The marking table drawn by mouse on the desktop: each sketch a teacher marks right is right,
// each ruled-out mistake gets its reason.
TEST(DrawFormMarking, TheMarkingTableDrawnByMouseIsMarkedAsATeacherMarksIt) {
  for (const char* verdict : {"right", "wrong"}) {
    for (const auto& entry : testing::MarkingData().at(verdict)) {
      testing::ScriptedRandom random;
      ExerciseWindow exercise(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen),
                              DrawingUnitTwipsY(Layout::Large, kLargeScreen), random);
      exercise.ChooseProblems({entry.at("story").get<int>()});
      ExerciseForm form(exercise, kLargeScreen);
      form.show();
      static_cast<void>(QTest::qWaitForWindowExposed(&form));
      form.Load(3);
      DragOn(&form, entry.at("sketch").get<std::vector<std::array<double, 2>>>());
      QTest::mouseClick(form.Widget(Control::btnCheck), Qt::LeftButton);
      const QString shown = qobject_cast<QLabel*>(form.Widget(Control::lblErrorMess))->text().split('\n').front();
      const std::string expected = verdict == std::string("right") ? "Right!" : entry.at("reason").get<std::string>();
      EXPECT_EQ(shown.toStdString(), expected) << "story " << entry.at("story") << ": " << entry.value("how", entry.value("what", ""));
    }
  }
}

// Every reason a story gives shows whole in the message, beside the review button, in both
// layouts and every language: a verdict cut off tells the student nothing.
TEST(DrawFormMarking, EveryReasonShowsWholeInEachLayoutAndLanguage) {
  for (const Layout layout : {Layout::Large, Layout::Small}) {
    const ScreenInfo& screen = layout == Layout::Large ? kLargeScreen : kSmallScreen;
    for (const char* lang : {"en", "de", "es"}) {
      const testing::LanguageChoice language({lang});
      for (const auto& entry : testing::MarkingData().at("wrong")) {
        testing::ScriptedRandom random;
        ExerciseWindow exercise(layout, DrawingUnitTwipsX(layout, screen), DrawingUnitTwipsY(layout, screen), random);
        exercise.ChooseProblems({entry.at("story").get<int>()});
        ExerciseForm form(exercise, screen);
        form.show();
        static_cast<void>(QTest::qWaitForWindowExposed(&form));
        form.Load(3);
        DragOn(&form, entry.at("sketch").get<std::vector<std::array<double, 2>>>(), layout);
        QTest::mouseClick(form.Widget(Control::btnCheck), Qt::LeftButton);
        const auto* message = qobject_cast<QLabel*>(form.Widget(Control::lblErrorMess));
        ASSERT_TRUE(message->isVisible());
        const bool whole = message->heightForWidth(message->width()) <= message->height() &&
                           message->geometry().bottom() < form.height();
        EXPECT_TRUE(whole) << lang << ", " << (layout == Layout::Large ? "large" : "small") << ", story " << entry.at("story") << ": "
            << message->text().toStdString();
      }
    }
  }
}

// A pass that ends with a story missed offers its review at once, named for the stories and
// standing where Next Story stood, clear of the verdict beside it.
TEST(DrawFormReview, TheReviewIsNamedForTheStoriesAndStandsWhereNextStoryStood) {
  for (const Layout layout : {Layout::Large, Layout::Small}) {
    const ScreenInfo& screen = layout == Layout::Large ? kLargeScreen : kSmallScreen;
    testing::ScriptedRandom random;
    ExerciseWindow exercise(layout, DrawingUnitTwipsX(layout, screen), DrawingUnitTwipsY(layout, screen), random);
    exercise.ChooseProblems({2});
    ExerciseForm form(exercise, screen);
    form.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&form));
    form.Load(3);
    form.setFocus();
    // A level line: problem 2 rises from the bottom and falls back.
    for (int i = 0; i < 26; ++i) QTest::keyClick(&form, Qt::Key_Right);
    QTest::keyClick(&form, Qt::Key_Return);
    const auto* review = qobject_cast<QPushButton*>(form.Widget(Control::btnReviewMissed));
    ASSERT_TRUE(review->isVisible());
    EXPECT_EQ(review->text(), "Review Missed Stories");
    const QRect nextStory(PixelPoint(RectFor(SpecOf(Control::btnNextStory, 0), layout).left,
                                     RectFor(SpecOf(Control::btnNextStory, 0), layout).top, screen),
                          PixelSize(RectFor(SpecOf(Control::btnNextStory, 0), layout), screen));
    EXPECT_NEAR(review->geometry().right(), nextStory.right(), 1);
    EXPECT_EQ(review->y(), nextStory.y());
    EXPECT_FALSE(review->geometry().intersects(form.Widget(Control::lblErrorMess)->geometry())) << "the verdict in view";
  }
}

}  // namespace
}  // namespace curvata
