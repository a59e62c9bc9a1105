// The introduction's questions: wrong answers, inputs while no question is open,
// the two options, and a window reopened in the middle of the lesson.
#include <string>

#include <gtest/gtest.h>

#include "exercise/lesson_player.h"

namespace curvata::testing {
namespace {

using C = Control;

class IntroductionAnswers : public ::testing::TestWithParam<LayoutFigures> {};

constexpr char kRightKey[] = {0, '1', '3', '3', '2', '1'};  // by question

TEST_P(IntroductionAnswers, WrongAnswerShowsItsMessageAndKeepsTheQuestionOpen) {
  struct Case {
    int question;
    char key;
    const char* message;
  };
  const Case cases[] = {
      {1, '2', "That graph doesn't show the height getting smaller."},
      {1, '3', "That graph doesn't show the height getting smaller."},
      {2, '1', "That graph shows the height getting smaller."},
      {2, '2', "That graph shows the height getting bigger."},
      {3, '1', "That part shows it slowing down."},
      {3, '2', "That part shows it sitting still."},
      {4, '1', "That part shows it slowing down."},
      {4, '3', "That part shows it speeding up."},
      {5, '2', "That part shows it sitting still."},
      {5, '3', "That part shows it speeding up."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "question " << c.question << ", key " << c.key);
    LessonPlayer p(GetParam());
    p.Play(kToQuestion[c.question]);
    p.Play(std::string(1, c.key));
    EXPECT_EQ(p.Text(C::lblErrorMess), c.message);
    EXPECT_TRUE(p.Visible(C::lblErrorMess));
    EXPECT_EQ(p.Shown(C::lblNo), std::string(1, c.key));
    EXPECT_EQ(p.Shown(C::lblRight), "");
    EXPECT_FALSE(p.Visible(C::btnContinue));
    EXPECT_EQ(p.State().AcceptAnswer, -1);
    EXPECT_EQ(p.State().IntroQuestion, c.question);

    // Still open: the right answer is taken and clears the "no".
    p.Play(std::string(1, kRightKey[c.question]));
    EXPECT_EQ(p.Shown(C::lblNo), "");
    EXPECT_EQ(p.Shown(C::lblRight), std::string(1, kRightKey[c.question]));
    EXPECT_TRUE(p.Visible(C::btnContinue));
    EXPECT_EQ(p.State().AcceptAnswer, 0);
  }
}

TEST_P(IntroductionAnswers, OnlyTheLatestWrongPickIsMarked) {
  LessonPlayer p(GetParam());
  p.Play(kToQuestion[4]);
  p.Play("1");
  p.window.ClickNumber(C::lblIntGRAnsCk, 3);
  EXPECT_EQ(p.Shown(C::lblNo), "3");
  EXPECT_EQ(p.Text(C::lblErrorMess), "That part shows it speeding up.");
}

TEST_P(IntroductionAnswers, NumberInputsDoNothingWhileNoQuestionIsOpen) {
  const char* scripts[] = {
      "",              // first graph
      "S",             // after "Shorter"
      "T",             // after "Taller"
      "TC1",           // question 1 answered, Continue pending
      "TC1C3",         // question 2 answered
      "TC1C3C",        // the speed graph before its first question
      "TC1C3CC3",      // question 3 answered
      "TC1C3CC3C2",    // question 4 answered
      "TC1C3CC3C2C1",  // question 5 answered
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(::testing::Message() << "after \"" << script << "\"");
    LessonPlayer p(GetParam());
    p.Play(script);
    const Snapshot before = p.Take();
    p.TryEveryNumber();
    ExpectSame(p.Take(), before);
  }
}

TEST_P(IntroductionAnswers, ShorterChangesOnlyTheMessage) {
  LessonPlayer p(GetParam());
  Snapshot before = p.Take();
  p.Play("S");
  EXPECT_EQ(p.Text(C::lblErrorMess), "Read from left to right. The height gets bigger.");
  EXPECT_TRUE(p.Visible(C::lblErrorMess));
  Snapshot after = p.Take();
  const auto message = static_cast<std::size_t>(FlatIndex(C::lblErrorMess, 0));
  before.controls[message] = after.controls[message];
  before.fields[kActionCodeField] = after.fields[kActionCodeField];
  ExpectSame(after, before);
  EXPECT_FALSE(p.window.PressDefaultButton());
}

TEST_P(IntroductionAnswers, ShorterAfterTallerKeepsContinue) {
  LessonPlayer p(GetParam());
  p.Play("TS");
  EXPECT_EQ(p.Text(C::lblErrorMess), "Read from left to right. The height gets bigger.");
  EXPECT_TRUE(p.Visible(C::btnContinue));
  EXPECT_EQ(p.State().IntroStep, 1);
  p.Play("C");
  EXPECT_EQ(p.State().IntroQuestion, 1);
  EXPECT_EQ(p.State().AcceptAnswer, -1);
}

// The window's fields outlast closing it; a reopened introduction starts on its
// first screen with no question open, whatever was pending.
TEST_P(IntroductionAnswers, ReopenedWindowStartsOnTheFirstScreen) {
  const char* scripts[] = {
      "TC1C3CC3C1",  // question 4 open after a wrong answer
      "TC1C3CC3",    // question 3 answered, Continue pending
      "TC1C3C",      // the speed graph
      "TC1C3CC3C2C1C",  // handed over to practice
  };
  for (const char* script : scripts) {
    SCOPED_TRACE(::testing::Message() << "closed after \"" << script << "\"");
    LessonPlayer p(GetParam());
    p.Play(script);
    p.window.Unload();
    p.window.Load(p.surface, p.vaxis, 1);

    EXPECT_EQ(p.window.View().caption, "Curvata -- Introduction");
    EXPECT_EQ(p.State().IntroMode, -1);
    EXPECT_EQ(p.State().AcceptAnswer, 0);
    EXPECT_TRUE(p.Visible(C::btnTallerShorter, 0));
    EXPECT_TRUE(p.Visible(C::btnTallerShorter, 1));
    EXPECT_FALSE(p.Visible(C::btnContinue));
    EXPECT_FALSE(p.Visible(C::lblErrorMess));
    for (Control row : kNumberLabelArrays) EXPECT_EQ(p.Shown(row), "");

    const Snapshot firstScreen = p.Take();
    p.TryEveryNumber();
    EXPECT_FALSE(p.window.PressDefaultButton());
    p.window.ClickContinue();
    ExpectSame(p.Take(), firstScreen);

    p.Play("S");
    EXPECT_FALSE(p.Visible(C::btnContinue));
    EXPECT_FALSE(p.window.PressDefaultButton());
    p.Play("TE");
    EXPECT_EQ(p.Shown(C::lblGRAnsClick), "123");
    EXPECT_EQ(p.State().IntroQuestion, 1);
    EXPECT_EQ(p.State().AcceptAnswer, -1);
  }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, IntroductionAnswers, ::testing::ValuesIn(kLayouts), LayoutName);

}  // namespace
}  // namespace curvata::testing
