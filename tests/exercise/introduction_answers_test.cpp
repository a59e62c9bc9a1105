// The introduction's questions: wrong answers, inputs while no question is open,
// the two options, and a window reopened in the middle of the lesson.
#include <string>

#include <gtest/gtest.h>

#include "exercise/lesson_player.h"

namespace curvata::testing {
namespace {

using C = Control;

class IntroductionAnswers : public ::testing::TestWithParam<LayoutFigures> {};

std::string Digit(int n) { return std::string(1, static_cast<char>('0' + n)); }

// An open question before any answer: its lesson text, its numbers on and under the graph, the caption.
Screen QuestionScreen(int question) {
  static const char* const kLesson[] = {
      nullptr,
      "Which of the three graphs shows something getting shorter?\r"
      "Click on the number of the correct graph, or type it.",
      "Which graph shows the height staying the same?",
      "What part of the graph shows the car speeding up?",
      "What part of the graph shows the car sitting still?",
      "What part of the graph shows the car slowing down?",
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
  const char* message;
  bool framedInSmallLayout;
};
const RightAnswer kRightAnswer[] = {
    {},
    {1, "Right. It shows the height getting smaller.", true},
    {3, nullptr, false},
    {3, "", false},
    {2, "Right. When the speed is zero, the car is sitting still.", true},
    {1, "You have completed the introduction.\rClick Continue to start practice problems.", true},
};

// Every label, button and option as a wrong pick and then the right answer leave them.
TEST_P(IntroductionAnswers, WrongAnswerShowsItsMessageAndTheRightAnswerReplacesIt) {
  struct Case {
    int question;
    int wrong;
    const char* message;
  };
  const Case cases[] = {
      {1, 2, "That graph doesn't show the height getting smaller."},
      {1, 3, "That graph doesn't show the height getting smaller."},
      {2, 1, "That graph shows the height getting smaller."},
      {2, 2, "That graph shows the height getting bigger."},
      {3, 1, "That part shows it slowing down."},
      {3, 2, "That part shows it sitting still."},
      {4, 1, "That part shows it slowing down."},
      {4, 3, "That part shows it speeding up."},
      {5, 2, "That part shows it sitting still."},
      {5, 3, "That part shows it speeding up."},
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
    if (right.message != nullptr) expected["lblErrorMess"] = right.message;
    EXPECT_EQ(p.Seen(), expected);
    if (right.message != nullptr) {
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
  before.fields.action = after.fields.action;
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
