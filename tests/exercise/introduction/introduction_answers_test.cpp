// The introduction's questions: wrong answers, inputs while no question is open,
// the two options, and a window reopened in the middle of the lesson.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "support/lesson_data.h"
#include "support/lesson_player.h"

namespace curvata::testing {
namespace {

using C = Control;

class IntroductionAnswers : public ::testing::TestWithParam<LayoutFigures> {};

std::string Digit(int n) { return std::string(1, static_cast<char>('0' + n)); }

// An open question before any answer: its lesson text, its numbers on and under the graph, the caption.
Screen QuestionScreen(int question) {
  static const std::string kLesson[] = {
      "",
      LessonText("/introduction/questions/1"),
      LessonText("/introduction/questions/2"),
      LessonText("/introduction/questions/3"),
      LessonText("/introduction/questions/4"),
      LessonText("/introduction/questions/5"),
  };
  const bool heightGraphs = question <= 2;
  Screen screen{{"lblStoryIntro", kLesson[question]}, {"lblHaxis", "time"}};
  for (int n = 1; n <= 3; ++n) {
    screen[ControlName(heightGraphs ? C::lblGRAnsClick : C::lblIntGRAnsCk, n)] = Digit(n);
    screen[ControlName(heightGraphs ? C::lblAnsClick : C::lblIntAnsClick, n)] = Digit(n);
  }
  return screen;
}

// By question: the right number and the message it leaves; nullptr: none is shown.
struct RightAnswer {
  int number;
  std::optional<std::string> message;
  bool framedInSmallLayout;
};
const RightAnswer kRightAnswer[] = {
    {},
    {1, LessonText("/introduction/question1Right"), true},
    {3, std::nullopt, false},
    {3, "", false},
    {2, LessonText("/introduction/question4Right"), true},
    {1, LessonText("/introduction/end"), true},
};

// Every label, button and option as a wrong pick and then the right answer leave them.
TEST_P(IntroductionAnswers, WrongAnswerShowsItsMessageAndTheRightAnswerReplacesIt) {
  struct Case {
    int question;
    int wrong;
    std::string message;
  };
  const Case cases[] = {
      {1, 2, LessonText("/introduction/question1Wrong")},
      {1, 3, LessonText("/introduction/question1Wrong")},
      {2, 1, LessonText("/introduction/question2Wrong/1")},
      {2, 2, LessonText("/introduction/question2Wrong/2")},
      {3, 1, LessonText("/introduction/partWrong/1")},
      {3, 2, LessonText("/introduction/partWrong/2")},
      {4, 1, LessonText("/introduction/partWrong/1")},
      {4, 3, LessonText("/introduction/partWrong/3")},
      {5, 2, LessonText("/introduction/partWrong/2")},
      {5, 3, LessonText("/introduction/partWrong/3")},
  };
  const bool small = GetParam().layout == Layout::Small;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "question " << c.question << ", wrong pick " << c.wrong);
    LessonPlayer p(GetParam());
    p.Play(kToQuestion[c.question]);
    p.Play(Digit(c.wrong));
    Screen expected = QuestionScreen(c.question);
    expected[ControlName(C::lblNo, c.wrong)] = "no";
    expected["lblErrorMess"] = c.message;
    EXPECT_EQ(p.Seen(), expected);
    EXPECT_EQ(p(C::lblErrorMess).border, small);
    EXPECT_EQ(p.State().AcceptAnswer, -1);
    EXPECT_EQ(p.State().IntroQuestion, c.question);

    // Still open: the right answer takes the "no" and the wrong message away.
    const RightAnswer& right = kRightAnswer[c.question];
    p.Play(Digit(right.number));
    expected = QuestionScreen(c.question);
    expected[ControlName(C::lblRight, right.number)] = "Right!";
    expected["btnContinue"] = "Continue";
    if (right.message) expected["lblErrorMess"] = *right.message;
    EXPECT_EQ(p.Seen(), expected);
    if (right.message) {
      EXPECT_EQ(p(C::lblErrorMess).border, small && right.framedInSmallLayout);
    }
    EXPECT_EQ(p.State().AcceptAnswer, 0);
  }
}

TEST_P(IntroductionAnswers, OnlyTheLatestWrongPickIsMarked) {
  LessonPlayer p(GetParam());
  p.Play(kToQuestion[4]);
  p.Play("1");
  p.window.ClickNumber(C::lblIntGRAnsCk, 3);
  EXPECT_EQ(p.Shown(C::lblNo), "3");
  EXPECT_EQ(p.Text(C::lblErrorMess), LessonText("/introduction/partWrong/3"));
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
  EXPECT_EQ(p.Text(C::lblErrorMess), LessonText("/introduction/shorter"));
  EXPECT_TRUE(p.Visible(C::lblErrorMess));
  Snapshot after = p.Take();
  const auto message = static_cast<std::size_t>(FlatIndex(C::lblErrorMess, 0));
  before.controls[message] = after.controls[message];
  before.fields.action = after.fields.action;
  ExpectSame(after, before);
  EXPECT_FALSE(p.window.PressDefaultButton());
}

TEST_P(IntroductionAnswers, ShorterAfterTallerKeepsContinue) {
  LessonPlayer p(GetParam());
  p.Play("TS");
  EXPECT_EQ(p.Text(C::lblErrorMess), LessonText("/introduction/shorter"));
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

    EXPECT_EQ(p.window.View().caption, LessonText("/captions/introduction"));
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
