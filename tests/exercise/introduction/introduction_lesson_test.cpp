// The introduction played through by clicks and keys, in both layouts.
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "exercise/state/action_codes.h"
#include "support/lesson_data.h"
#include "support/lesson_player.h"

namespace curvata::testing {
namespace {

using C = Control;

// Plays one lesson from the first graph to the first practice problem, checking the screen and the
// state after each input. The blocks share one player and build on each other, so they cannot be
// reordered or run alone. AcceptAnswer is -1 while a question is open and 0 otherwise, and
// IntroStep names what the next Continue leads to. The inputs alternate between script characters
// and clicks on the numbers on and under the graph, so that the different ways of answering are
// covered in a single run.
class IntroductionLesson : public ::testing::TestWithParam<LayoutFigures> {
 protected:
  LessonPlayer p{GetParam()};

  // The parameter is a reference to an array of exactly three, so a list of another length does
  // not compile. Each spot carries its own element index, and the order of the list does not
  // matter.
  void ExpectCorners(Control row, const Spot (&spots)[3]) const {
    for (const Spot& spot : spots) {
      const auto [x, y] = p.Corner(row, spot.index);
      EXPECT_DOUBLE_EQ(x, spot.x) << "element " << spot.index;
      EXPECT_DOUBLE_EQ(y, spot.y) << "element " << spot.index;
    }
  }
  // After a right answer: Continue offers `step`, and no answer is taken.
  void ExpectContinueTo(int step) const {
    EXPECT_TRUE(p.Visible(C::btnContinue));
    EXPECT_EQ(p.State().IntroStep, step);
    EXPECT_EQ(p.State().AcceptAnswer, 0);
  }
  // A question waits with its numbers offered under the graph.
  void ExpectOpen(int question, Control numbers) const {
    EXPECT_EQ(p.Shown(numbers), "123");
    // Shown and enabled are separate properties of a number, so both are checked; the hand-over
    // below expects the numbers to be hidden and disabled.
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(p(numbers, n).enabled);
    EXPECT_FALSE(p.Visible(C::btnContinue));
    EXPECT_EQ(p.State().IntroQuestion, question);
    EXPECT_EQ(p.State().AcceptAnswer, -1);
  }
  // A right answer with its "Right!" and its message shown.
  void ExpectRight(const char* right, const std::string& message, int nextStep) const {
    // A miss leaves a "no" beside the wrong number, and the right answer has to take it away.
    EXPECT_EQ(p.Shown(C::lblNo), "");
    EXPECT_EQ(p.Shown(C::lblRight), right);
    EXPECT_EQ(p.Text(C::lblErrorMess), message);
    // The label must be visible even where its text is empty, as after question 3. Question 2
    // hides it instead, so that block makes its own checks.
    EXPECT_TRUE(p.Visible(C::lblErrorMess));
    ExpectContinueTo(nextStep);
  }
  bool Framed() const { return p(C::lblErrorMess).border; }
};

TEST_P(IntroductionLesson, PlaysFromTheFirstGraphToThePracticeProblems) {
  const bool small = GetParam().layout == Layout::Small;
  {
    SCOPED_TRACE("first graph");
    EXPECT_EQ(p.window.View().caption, LessonText("/captions/introduction"));
    EXPECT_EQ(p.State().IntroMode, -1);
    EXPECT_EQ(p.Text(C::lblStoryIntro),
              LessonText("/introduction/firstGraph"));
    EXPECT_TRUE(p.Visible(C::lblStoryIntro));
    EXPECT_TRUE(p.Visible(C::btnTallerShorter, 0));
    EXPECT_TRUE(p.Visible(C::btnTallerShorter, 1));
    EXPECT_FALSE(p.Visible(C::btnContinue));
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    EXPECT_EQ(p.State().AcceptAnswer, 0);
  }
  p.Play("T");
  {
    SCOPED_TRACE("taller");
    EXPECT_EQ(p.Text(C::lblErrorMess), LessonText("/introduction/taller"));
    EXPECT_TRUE(p.Visible(C::lblErrorMess));
    ExpectContinueTo(1);
  }
  // E continues here just as C does in later steps.
  p.Play("E");
  {
    SCOPED_TRACE("three height graphs, question 1");
    EXPECT_FALSE(p.Visible(C::btnTallerShorter, 0));
    EXPECT_FALSE(p.Visible(C::btnTallerShorter, 1));
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    EXPECT_EQ(p.Shown(C::lblGRAnsClick), "123");
    ExpectCorners(C::lblGRAnsClick, GetParam().heightLabels);
    EXPECT_EQ(p.Text(C::lblStoryIntro),
              LessonText("/introduction/questions/1"));
    ExpectOpen(1, C::lblAnsClick);
  }
  p.Play("2");
  // The question stays open after the miss, so this second pick is still taken; it uses the number
  // on the graph instead of the one under it.
  p.window.ClickNumber(C::lblGRAnsClick, 1);
  {
    SCOPED_TRACE("question 1 answered right after a miss");
    ExpectRight("1", LessonText("/introduction/question1Right"), 2);
  }
  p.Play("C");
  {
    SCOPED_TRACE("question 2");
    EXPECT_EQ(p.Shown(C::lblRight), "");
    // Continue empties the message as well as hiding it, so the old text cannot reappear with the
    // label.
    EXPECT_EQ(p.Text(C::lblErrorMess), "");
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    EXPECT_EQ(p.Text(C::lblStoryIntro), LessonText("/introduction/questions/2"));
    ExpectOpen(2, C::lblAnsClick);
  }
  p.window.ClickNumber(C::lblAnsClick, 3);
  {
    SCOPED_TRACE("question 2 answered right");
    EXPECT_EQ(p.Shown(C::lblRight), "3");
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    ExpectContinueTo(3);
  }
  // The surface may have been cleared before this point, so the count is compared with its value
  // just before Continue and not with a fixed number.
  const int clearsBefore = p.surface.clears;
  p.Play("C");
  {
    SCOPED_TRACE("speed graph");
    EXPECT_EQ(p.surface.clears, clearsBefore + 1);
    for (Control row : {C::lblGRAnsClick, C::lblAnsClick, C::lblRight}) EXPECT_EQ(p.Shown(row), "");
    EXPECT_EQ(p.State().HAxisLabel, "time");
    EXPECT_EQ(p.State().VAxisLabel, "speed");
    EXPECT_EQ(p.Text(C::lblStoryIntro),
              LessonText("/introduction/speedGraph"));
    ExpectContinueTo(4);
    // The speed graph is a step without a question, so the question number stays at 2. From here
    // the steps run one ahead: step 4 opens question 3, step 5 question 4, step 6 question 5, and
    // step 7 starts practice.
    EXPECT_EQ(p.State().IntroQuestion, 2);
  }
  p.Play("C");
  {
    SCOPED_TRACE("question 3");
    EXPECT_EQ(p.Text(C::lblStoryIntro), LessonText("/introduction/questions/3"));
    EXPECT_EQ(p.Shown(C::lblIntGRAnsCk), "123");
    ExpectCorners(C::lblIntGRAnsCk, GetParam().partLabels);
    ExpectOpen(3, C::lblIntAnsClick);
  }
  p.Play("1");
  p.window.ClickNumber(C::lblIntGRAnsCk, 3);
  {
    SCOPED_TRACE("question 3 answered right after a miss");
    ExpectRight("3", "", 5);
    // In the small layout the miss just before had switched the frame on. The right answer has no
    // text, so the frame must go off, or an empty box would stay on the screen.
    EXPECT_FALSE(Framed());
  }
  p.Play("C");
  {
    SCOPED_TRACE("question 4");
    EXPECT_EQ(p.Shown(C::lblRight), "");
    EXPECT_EQ(p.Text(C::lblStoryIntro), LessonText("/introduction/questions/4"));
    // Continue does not touch the frame, so it is still off from question 3.
    EXPECT_FALSE(Framed());
    ExpectOpen(4, C::lblIntAnsClick);
  }
  p.window.ClickNumber(C::lblIntAnsClick, 2);
  {
    SCOPED_TRACE("question 4 answered right");
    ExpectRight("2", LessonText("/introduction/question4Right"), 6);
    // This answer has a message again, which brings the frame back in the small layout only.
    EXPECT_EQ(Framed(), small);
  }
  p.Play("C");
  {
    SCOPED_TRACE("question 5");
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    EXPECT_EQ(p.Shown(C::lblRight), "");
    EXPECT_EQ(p.Text(C::lblStoryIntro), LessonText("/introduction/questions/5"));
    ExpectOpen(5, C::lblIntAnsClick);
  }
  p.Play("1");
  {
    SCOPED_TRACE("question 5 answered right");
    ExpectRight("1", LessonText("/introduction/end"), 7);
    EXPECT_EQ(Framed(), small);
  }
  p.Play("E");
  {
    SCOPED_TRACE("hand-over");
    EXPECT_EQ(p.window.View().caption, LessonText("/captions/practice"));
    EXPECT_EQ(p.State().IntroMode, 0);
    EXPECT_GE(p.State().ActionCode, 0);
    for (Control c : {C::lblStoryIntro, C::btnContinue}) EXPECT_FALSE(p.Visible(c));
    EXPECT_EQ(p.Shown(C::lblIntGRAnsCk), "");
    EXPECT_EQ(p.Shown(C::lblIntAnsClick), "");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(p(C::lblIntAnsClick, n).enabled);
    // The hand-over leaves the lesson's step and question at their last values, so IntroMode, now
    // 0, is what tells that the lesson is over.
    EXPECT_EQ(p.State().IntroStep, 7);
    EXPECT_EQ(p.State().IntroQuestion, 5);
  }
  {
    SCOPED_TRACE("first practice problem");
    EXPECT_EQ(p.State().ActionCode, kStartPracticeProblems);
    EXPECT_EQ(p.random.reseeds, 1);
    // The problem is drawn at random, so any of these five numbers will do.
    EXPECT_THAT(p.State().ProblemNum, ::testing::AnyOf(2, 12, 13, 19, 20));
    EXPECT_TRUE(p.Visible(C::lblStory));
    EXPECT_EQ(p.Text(C::lblStory), p.State().StoryText);
    EXPECT_TRUE(p.Visible(C::lblWhichGraph));
    // Practice offers its answers in the same row of numbers as questions 1 and 2.
    EXPECT_EQ(p.Shown(C::lblAnsClick), "123");
    EXPECT_EQ(p.Shown(C::lblRight), "");
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    EXPECT_EQ(p.State().AcceptAnswer, -1);
  }
  // A key now answers the practice problem, not a question of the lesson.
  const int right = p.State().GraphNumber[1];
  p.window.KeyPress('0' + right);
  EXPECT_EQ(p.State().ActionCode, right);
  EXPECT_EQ(p.Shown(C::lblRight), std::to_string(right));
  // AcceptAnswer going from -1 back to 0 shows that the key was taken as an answer and closed the
  // problem.
  EXPECT_EQ(p.State().AcceptAnswer, 0);
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, IntroductionLesson, ::testing::ValuesIn(kLayouts), LayoutName);

}  // namespace
}  // namespace curvata::testing
