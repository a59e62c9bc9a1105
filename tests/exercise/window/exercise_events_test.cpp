// What each input tells of itself, as a learning platform, a worksheet or a benchmark reads it:
// every judged practice pick with the curve it named, every checked sketch with its story and the
// sketch in words, the end of each pass and of the program; and nothing from an input that
// judges nothing, the introduction's questions included.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exercise/curves/curve_profile.h"
#include "exercise/window/exercise_window.h"
#include "support/lesson_data.h"
#include "support/lesson_player.h"
#include "support/practice_harness.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

using testing::LessonData;
using Points = std::vector<std::array<double, 2>>;

// Inherits from every lambda handed in and gathers their call operators into one overload set, so
// std::visit picks the branch by the event's type. An event type that no branch takes does not
// compile.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets Overloaded{...} be written without naming the lambdas' types, which have no names to write.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Looks the story up in the lesson data rather than in the window, so the expected text does not
// come from the code under test. An unknown number gives an empty text.
std::string Story(int problem) {
  for (const auto& p : LessonData()["problems"]) {
    if (p["number"].get<int>() == problem) return p["story"].get<std::string>();
  }
  return "";
}

// One event as a line a teacher could read; the tests compare the lines of an input.
std::string Line(const ExerciseEvent& event) {
  const auto verdict = [](bool right) { return right ? " right: " : " wrong: "; };
  // std::visit needs the same return type from each branch, hence the std::string around the bare
  // literal for the program's end.
  return std::visit(
      Overloaded{[&](const PickJudged& p) {
                   return "pick " + std::to_string(p.problem) + ", number " + std::to_string(p.number) + " is curve " +
                          std::to_string(p.slot) + verdict(p.right) + p.story;
                 },
                 [&](const SketchChecked& c) {
                   return "check " + std::to_string(c.problem) + verdict(c.right) + c.story + " / " + c.sketch;
                 },
                 [](const PassEnded& p) { return "pass ended, " + std::to_string(p.missed) + " missed"; },
                 [](const ProgramFinished&) { return std::string("finished"); }},
      event);
}

// The lines of what the last input told.
std::vector<std::string> Lines(ExerciseWindow& window) {
  std::vector<std::string> lines;
  for (const ExerciseEvent& event : window.TakeEvents()) lines.push_back(Line(event));
  return lines;
}

// Builds the line a pick is expected to give, in the same wording as Line, so the two must change
// together. Slot 1 is the problem's right curve: slot 3 of problem 4 reads "wrong", whatever
// number it is drawn under.
std::string PickLine(int problem, int number, int slot) {
  return "pick " + std::to_string(problem) + ", number " + std::to_string(number) + " is curve " +
         std::to_string(slot) + (slot == 1 ? " right: " : " wrong: ") + Story(problem);
}

// Problem 4 is the whole pass, so its right pick ends the pass. Two wrong picks before it still
// make 1 missed, since problems are counted and not picks. The review then ends with 0 missed, and
// only that finishes the program.
TEST(ExerciseEvents, ThePracticeTellsEachJudgedPickThenTheEndOfThePassAndOfTheProgram) {
  SeededRandomSource random(3);
  testing::PracticeWindow w(random, Layout::Large, {4});
  // slot: the problem's curve whose number is picked; 0 presses the button on screen.
  struct Step {
    const char* what;
    int slot;
    bool judged;
    std::vector<std::string> then;
  };
  const Step steps[] = {
      {"a wrong pick", 3, true, {}},
      {"the other wrong pick", 2, true, {}},
      {"the right pick, the last of the pass", 1, true, {"pass ended, 1 missed"}},
      {"a pick after the right one", 2, false, {}},
      {"Review Missed Problems", 0, false, {}},
      {"the right pick at once, ending the review", 1, true, {"pass ended, 0 missed", "finished"}},
      {"a pick after the end", 1, false, {}},
  };
  for (const Step& step : steps) {
    // Looked up afresh at each step, so the test does not rely on the curves keeping their numbers
    // when the review brings the problem back.
    const int number = step.slot == 0 ? 0 : w.NumberOfSlot(step.slot);
    if (step.slot == 0) {
      w.window.PressDefaultButton();
    } else {
      w.Pick(number);
    }
    std::vector<std::string> expected;
    // The pick comes first and what it brings about after it; a step that is not judged expects
    // nothing at all.
    if (step.judged) expected.push_back(PickLine(4, number, step.slot));
    expected.insert(expected.end(), step.then.begin(), step.then.end());
    EXPECT_EQ(Lines(w.window), expected) << step.what;
  }
}

TEST(ExerciseEvents, APickTellsItselfAloneEvenWithThePointersReleaseAfterItAndNextProblemTellsNothing) {
  SeededRandomSource random(5);
  testing::PracticeWindow w(random, Layout::Small, {2, 9});
  // Read from the state, so the test holds whichever of the two problems comes first.
  const int problem = w.State().ProblemNum;
  const int right = w.NumberOfSlot(1);
  w.Pick(right);
  EXPECT_EQ(Lines(w.window), std::vector<std::string>{PickLine(problem, right, 1)});
  w.window.Click(Control::btnNextProblem, 0);
  EXPECT_EQ(Lines(w.window), std::vector<std::string>{}) << "Next Problem";
  // The desktop hands the mouse's release on to the window after the label's click.
  const int next = w.State().ProblemNum;
  const int wrong = w.NumberOfSlot(2);
  w.window.Click(Control::lblGRAnsClick, wrong);
  // No events are taken between the click and the release, so a pick judged twice would show as
  // two lines.
  w.window.PointerUp();
  EXPECT_EQ(Lines(w.window), std::vector<std::string>{PickLine(next, wrong, 2)}) << "a click and the release after it";
  // The wrong pick before it leaves the problem open, so the silence here comes from the number
  // and not from a problem already solved.
  w.window.Click(Control::lblAnsClick, 7);
  EXPECT_EQ(Lines(w.window), std::vector<std::string>{}) << "a click on no number there is";
}

// A story drawn as a hand draws it through `points` (hundredths across and up).
CurveProfile Drawn(const Points& points) {
  CurveProfile heights(kProfileSamples);
  for (int place = 0; place < kProfileSamples; ++place) {
    // Stops at the first point at or beyond the place, or at the last point. Starting at 1 keeps
    // points[i - 1] valid, so at least two points are needed, in order from left to right.
    std::size_t i = 1;
    while (i + 1 < points.size() && points[i][0] < place) ++i;
    const auto& [x0, y0] = points[i - 1];
    const auto& [x1, y1] = points[i];
    // Between (0, 0) and (100, 100), place 40 gets 0 + 100 * 40 / 100 = 40. Two points at the same
    // place would divide by zero, so the later one's height is taken.
    heights[static_cast<std::size_t>(place)] = x1 == x0 ? y1 : y0 + (y1 - y0) * (place - x0) / (x1 - x0);
  }
  return heights;
}

// Of two stories, 13 is drawn wrong and 20 right, so the pass ends with 1 missed and the review
// brings back 13 alone. Drawn right there, it ends both the review and the program.
TEST(ExerciseEvents, DrawTheStoryTellsEachCheckWithItsStoryAndTheSketchInWordsThenThePassAndTheEnd) {
  testing::ScriptedRandom random;
  testing::RecordingSurface surface;
  testing::RecordingCaptionBox vaxis;
  ExerciseWindow window(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen),
                        DrawingUnitTwipsY(Layout::Large, kLargeScreen), random);
  // A straight rise tells story 13 wrongly; story 20 is drawn as its story goes.
  window.ChooseProblems({13, 20});
  window.Load(surface, vaxis, static_cast<std::int16_t>(Program::Draw));
  // Draws the current story and returns the line its check should give. The sketch's words are
  // taken from the message that D shows, so the check must describe the sketch just as D does.
  const auto draw = [&](bool wrong) {
    const int story = window.State().ProblemNum;
    window.TakeSketch(Drawn(wrong ? Points{{0, 0}, {100, 100}} : testing::TracedSketch(story)));
    EXPECT_EQ(Lines(window), std::vector<std::string>{}) << "drawing judges nothing";
    window.KeyPress('d');
    EXPECT_EQ(Lines(window), std::vector<std::string>{}) << "D reads the sketch and judges nothing";
    return "check " + std::to_string(story) + (wrong ? " wrong: " : " right: ") + Story(story) + " / " +
           window.View()(Control::lblErrorMess).text;
  };
  const auto check = [&] { window.Click(Control::btnCheck, 0); };

  check();
  EXPECT_EQ(Lines(window), std::vector<std::string>{}) << "Check with nothing drawn";
  std::vector<std::string> pass;
  for (int stories = 0; stories < 2; ++stories) {
    // Right or wrong goes by the story's number and not its turn, so either story may come first.
    std::vector<std::string> expected = {draw(window.State().ProblemNum == 13)};
    check();
    if (stories == 1) expected.push_back("pass ended, 1 missed");
    EXPECT_EQ(Lines(window), expected) << "story " << stories + 1;
    window.PressDefaultButton();
    EXPECT_EQ(Lines(window), std::vector<std::string>{}) << "Next Story, or the review";
  }
  ASSERT_EQ(window.State().ProblemNum, 13) << "the story drawn wrong comes back";
  // Draws and reads the message before the check, whose event is compared with it.
  const std::string line = draw(false);
  check();
  EXPECT_EQ(Lines(window), (std::vector<std::string>{line, "pass ended, 0 missed", "finished"}));
}

// A verdict handed in without a drawing or a press of Check still gives the check's event with its
// problem and story. As 7 is the only problem, it ends the pass too.
TEST(ExerciseEvents, AKeptVerdictBroughtBackIsTheCheckItWas) {
  testing::ScriptedRandom random;
  testing::RecordingSurface surface;
  testing::RecordingCaptionBox vaxis;
  ExerciseWindow window(Layout::Large, 15, 15, random);
  window.ChooseProblems({7});
  window.Load(surface, vaxis, static_cast<std::int16_t>(Program::Draw));
  window.TakeVerdict(false);
  const ExerciseEvents events = window.TakeEvents();
  // Stops the test here unless both events are there, since they are read by index below.
  ASSERT_EQ(events.size(), 2u);
  const auto* check = std::get_if<SketchChecked>(&events[0]);
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(check->problem, 7);
  EXPECT_FALSE(check->right);
  EXPECT_EQ(check->story, Story(7));
  EXPECT_EQ(Line(events[1]), "pass ended, 1 missed");
}

TEST(ExerciseEvents, TheIntroductionsQuestionsAreNoProblemsButThePracticeItHandsOverToTellsItsPicks) {
  testing::LessonPlayer lesson(testing::kLayouts[0]);
  // Shorter and Taller, then each question answered wrong and right, up to the last Continue.
  for (char input : std::string_view("STC21C13CC13C32C21")) {
    // Plays one character at a time, so an event would be pinned to the input that told it.
    lesson.Play(std::string_view(&input, 1));
    EXPECT_EQ(Lines(lesson.window), std::vector<std::string>{}) << "the lesson's input " << input;
  }
  lesson.Play("C");
  ASSERT_EQ(lesson.State().IntroMode, 0) << "the lesson handed over to the practice";
  EXPECT_EQ(Lines(lesson.window), std::vector<std::string>{}) << "Continue into the practice";
  const int problem = lesson.State().ProblemNum;
  // The number of curve 2, a wrong one, so the pick is judged without ending the pass.
  const int number = lesson.State().GraphNumber[2];
  lesson.Play(std::string(1, static_cast<char>('0' + number)));
  EXPECT_EQ(Lines(lesson.window), std::vector<std::string>{PickLine(problem, number, 2)});
}

TEST(ExerciseEvents, AnUnloadAndAPickWhileClosedTellNothing) {
  SeededRandomSource random(2);
  testing::PracticeWindow w(random, Layout::Large, {4});
  w.Pick(w.NumberOfSlot(2));
  // Takes the pick's own event first, so that the next list can hold only what the unload tells.
  ASSERT_EQ(w.window.TakeEvents().size(), 1u) << "the wrong pick";
  w.window.Unload();
  EXPECT_EQ(Lines(w.window), std::vector<std::string>{}) << "the unload";
  // The right curve of a problem still unsolved: with the window open, this pick would be judged
  // and would end the pass.
  w.Pick(w.NumberOfSlot(1));
  EXPECT_EQ(Lines(w.window), std::vector<std::string>{}) << "a pick while the window is closed";
}

}  // namespace
}  // namespace curvata
