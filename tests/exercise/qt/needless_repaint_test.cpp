// An action repaints what it changes: a label whose text and frame stay is not repainted,
// since each label paint lays its text out anew.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>

#include "exercise/qt/exercise_form.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"

namespace curvata {
namespace {

class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

TEST(NeedlessRepaint, AWrongAnswerRepaintsItsMarkButNotTheLabelsThatStay) {
  testing::ScriptedRandom random;
  ExerciseWindow exercise(Layout::Large, 15, 15, random);
  ExerciseForm form(exercise, kLargeScreen);
  form.show();
  form.Load(2);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QTest::qWait(20);  // the first paints are done
  const int wrong = exercise.State().GraphNumber[2];

  PaintCounter axis(*form.Widget(Control::lblHaxis));
  PaintCounter story(*form.Widget(Control::lblStory));
  PaintCounter question(*form.Widget(Control::lblWhichGraph));
  PaintCounter no(*form.Widget(Control::lblNo, wrong));
  QTest::keyClick(&form, static_cast<char>('0' + wrong));
  QTest::qWait(20);

  ASSERT_TRUE(form.Widget(Control::lblNo, wrong)->isVisible());
  EXPECT_GT(no.paints, 0) << "the new mark is painted";
  EXPECT_EQ(axis.paints, 0) << "lblHaxis";
  EXPECT_EQ(story.paints, 0) << "lblStory";
  EXPECT_EQ(question.paints, 0) << "lblWhichGraph";
}

}  // namespace
}  // namespace curvata
