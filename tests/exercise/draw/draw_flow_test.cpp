// Draw the Story as a student meets it: the passes end at their last check, only the stories
// drawn wrong come back, the story's graph shows red where it lies on the time axis, and the
// keyboard's pen and a press off the graph keep what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exercise/state/action_codes.h"
#include "exercise/window/exercise_window.h"
#include "support/lesson_data.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "ui/color.h"

namespace curvata {
namespace {

using testing::LessonData;
using testing::TracedSketch;
using Points = std::vector<std::array<double, 2>>;

// Stories a straight rise from the bottom to the top tells wrongly: they fall or stay level.
const std::set<int> kRiseIsWrong = {8, 13, 14, 19};
const Points kStraightRise = {{0, 0}, {100, 100}};

double Frame(const char* name) { return LessonData()["frames"]["large"][name].get<double>(); }

std::string Closing() {
  std::string text = LessonData()["closing"]["large"].get<std::string>();
  std::replace(text.begin(), text.end(), '\n', '\r');
  return text;
}

class StoryWindow {
 public:
  explicit StoryWindow(std::vector<int> problems = {})
      : window(Layout::Large, DrawingUnitTwipsX(Layout::Large, kLargeScreen), DrawingUnitTwipsY(Layout::Large, kLargeScreen),
               random) {
    window.ChooseProblems(std::move(problems));
    window.Load(surface, vaxis, static_cast<std::int16_t>(Program::Draw));
  }

  // A place across and a height up, in hundredths of the graph, as twips of the client area.
  std::array<double, 2> Twips(double place, double height) const {
    return {(Frame("originX") + place / 100 * Frame("width")) * DrawingUnitTwipsX(Layout::Large, kLargeScreen),
            (Frame("originY") - height / 100 * Frame("height")) * DrawingUnitTwipsY(Layout::Large, kLargeScreen)};
  }

  // One drag through the points, ten moves between each two.
  void Drag(const Points& points) {
    const auto [x, y] = Twips(points[0][0], points[0][1]);
    window.PointerDown(x, y);
    for (std::size_t i = 1; i < points.size(); ++i) {
      for (int step = 1; step <= 10; ++step) {
        const double t = step / 10.0;
        const auto [mx, my] = Twips(points[i - 1][0] + t * (points[i][0] - points[i - 1][0]),
                                    points[i - 1][1] + t * (points[i][1] - points[i - 1][1]));
        window.PointerMove(mx, my);
      }
    }
    window.PointerUp();
  }

  // Draws the story on screen right, or wrong where a rise tells it wrongly; returns its number.
  int DrawAndCheck(bool wrong) {
    const int problem = window.State().ProblemNum;
    Drag(wrong ? kStraightRise : TracedSketch(problem));
    window.Click(Control::btnCheck, 0);
    return problem;
  }

  bool Visible(Control control) const { return window.View()(control).visible; }
  const std::string& Message() const { return window.View()(Control::lblErrorMess).text; }
  const CurveProfile& Heights() const { return window.CurrentSketch().Heights(); }

  testing::ScriptedRandom random;
  testing::RecordingSurface surface;
  testing::RecordingCaptionBox vaxis;
  ExerciseWindow window;
};

TEST(DrawStories, APassEndsAtItsLastCheckWithTheReviewOrTheClosingMessage) {
  StoryWindow w({13, 20});
  w.DrawAndCheck(false);
  EXPECT_TRUE(w.Visible(Control::btnNextStory)) << "a story is left in the pass";
  w.window.PressDefaultButton();

  const int missed = w.DrawAndCheck(true);
  EXPECT_FALSE(w.Visible(Control::btnNextStory)) << "no story is left to go on to";
  ASSERT_TRUE(w.Visible(Control::btnReviewMissed));
  EXPECT_EQ(w.window.View()(Control::btnReviewMissed).text, "Review Missed Stories");
  EXPECT_EQ(w.window.View().defaultButton, Control::btnReviewMissed);
  EXPECT_NE(w.Message(), "Right!") << "the verdict stays in view";

  w.window.PressDefaultButton();
  EXPECT_EQ(w.window.State().ProblemNum, missed);
  w.DrawAndCheck(false);
  EXPECT_EQ(w.window.State().ActionCode, kActionsEnded);
  EXPECT_FALSE(w.Visible(Control::btnNextStory));
  EXPECT_FALSE(w.Visible(Control::btnReviewMissed));
  EXPECT_EQ(w.Message(), "Right!\r" + Closing());
}

TEST(DrawStories, OnlyTheStoriesDrawnWrongComeBackInTheReview) {
  StoryWindow w;
  std::set<int> drawn;
  std::set<int> wrong;
  while (!w.Visible(Control::btnReviewMissed) && drawn.size() < 20) {
    const int problem = w.window.State().ProblemNum;
    const bool miss = kRiseIsWrong.count(problem) != 0;
    drawn.insert(w.DrawAndCheck(miss));
    if (miss) wrong.insert(problem);
    if (w.Visible(Control::btnNextStory)) w.window.PressDefaultButton();
  }
  ASSERT_EQ(drawn.size(), 20u);
  EXPECT_EQ(wrong, kRiseIsWrong);
  w.window.PressDefaultButton();
  std::set<int> reviewed;
  while (w.window.State().ActionCode != kActionsEnded && reviewed.size() < 20) {
    reviewed.insert(w.DrawAndCheck(false));
    if (w.Visible(Control::btnNextStory)) w.window.PressDefaultButton();
  }
  EXPECT_EQ(reviewed, kRiseIsWrong);
}

TEST(DrawStories, TheStorysGraphShowsRedWhereItLiesOnTheTimeAxis) {
  // The dog sleeps all the time; the cars and the ball stand still at the end.
  for (int problem : {5, 15, 16, 19}) {
    StoryWindow w({problem});
    w.DrawAndCheck(false);
    const auto onAxis = std::count_if(w.surface.strokes.begin(), w.surface.strokes.end(), [](const RecordedStroke& s) {
      return s.color == kRed && s.kind == Stroke::Line && std::abs(s.from.y - Frame("originY")) < 1.5 &&
             std::abs(s.to.y - Frame("originY")) < 1.5 && std::abs(s.to.x - s.from.x) > 0;
    });
    EXPECT_GT(onAxis, 0) << "problem " << problem;
  }
}

TEST(KeyboardPen, TakesUpWhereAMouseSketchEnds) {
  StoryWindow w;
  w.Drag({{0, 20}, {50, 70}});
  const CurveProfile drawn = w.Heights();
  w.window.PenKey(PenMove::Right);
  for (std::size_t place = 0; place <= 50; ++place) EXPECT_DOUBLE_EQ(w.Heights()[place], drawn[place]) << place;
  const auto pen = w.window.CurrentSketch().Pen();
  ASSERT_TRUE(pen.has_value());
  EXPECT_NEAR(pen->place, 54, 0.5) << "one step on from the sketch's right end";
  EXPECT_NEAR(pen->height, 70, 0.5) << "at the sketch's height there";
}

TEST(KeyboardPen, OnAnEmptyGraphStartsAtTheLeftHalfwayUp) {
  StoryWindow w;
  w.window.PenKey(PenMove::Right);
  EXPECT_NEAR(w.Heights()[0], 50, 1e-9);
  EXPECT_NEAR(w.Heights()[4], 50, 1e-9);
}

TEST(KeyboardPen, LeftErasesEachPlaceItLeavesFromTheLastPlaceBackToTheFirst) {
  StoryWindow w;
  for (int i = 0; i < 30; ++i) w.window.PenKey(PenMove::Right);
  ASSERT_FALSE(std::isnan(w.Heights()[100])) << "the pen reaches the graph's right edge";
  w.window.PenKey(PenMove::Left);
  for (std::size_t place = 97; place <= 100; ++place) EXPECT_TRUE(std::isnan(w.Heights()[place])) << "left behind: " << place;
  EXPECT_FALSE(std::isnan(w.Heights()[96])) << "the place it comes to stays";
  for (int i = 0; i < 30; ++i) w.window.PenKey(PenMove::Left);
  const auto drawn = std::count_if(w.Heights().begin(), w.Heights().end(), [](double h) { return !std::isnan(h); });
  EXPECT_EQ(drawn, 1) << "back at the left only the pen's own place is left";
  EXPECT_FALSE(std::isnan(w.Heights()[0]));
}

TEST(KeyboardPen, ItsBoxShowsOnlyWhileThePenKeysAreInUse) {
  const auto boxes = [](const StoryWindow& w) {
    return std::count_if(w.surface.strokes.begin(), w.surface.strokes.end(),
                         [](const RecordedStroke& s) { return s.kind == Stroke::Box && s.color == kRed; });
  };
  StoryWindow w;
  w.Drag({{0, 20}, {50, 70}});
  EXPECT_EQ(boxes(w), 0) << "a mouse sketch has no pen box";
  w.window.PenKey(PenMove::Up);
  EXPECT_EQ(boxes(w), 1);
  w.Drag({{60, 20}, {70, 20}});
  EXPECT_EQ(boxes(w), 0) << "the mouse takes over from the keys";
}

TEST(SketchPointer, APressJustOffTheGraphDrawsAtItsEdgeAndOnlyThatNear) {
  struct Case {
    double place, height;
    bool draws;
  };
  // The reach is about a twelfth of the graph's size past each edge.
  const Case cases[] = {{-5, 50, true}, {-12, 50, false}, {105, 50, true}, {112, 50, false},
                        {50, 105, true}, {50, 112, false}, {50, -5, true},   {50, -12, false}};
  for (const Case& c : cases) {
    StoryWindow w;
    const auto [x, y] = w.Twips(c.place, c.height);
    w.window.PointerDown(x, y);
    EXPECT_EQ(!w.window.CurrentSketch().Empty(), c.draws) << c.place << ", " << c.height;
  }
}

TEST(KeptPlace, ASketchAsItsHeightsAndAVerdictComeBackAsTheyWereLeft) {
  StoryWindow drawn({13, 20});
  drawn.Drag({{0, 90}, {60, 30}});
  StoryWindow kept({13, 20});
  kept.window.TakeSketch(drawn.Heights());
  EXPECT_EQ(kept.window.View()(Control::picVaxis).text, drawn.window.View()(Control::picVaxis).text);
  for (std::size_t place = 0; place < drawn.Heights().size(); ++place) {
    EXPECT_EQ(std::isnan(kept.Heights()[place]), std::isnan(drawn.Heights()[place])) << place;
    if (!std::isnan(drawn.Heights()[place])) {
      EXPECT_DOUBLE_EQ(kept.Heights()[place], drawn.Heights()[place]);
    }
  }

  // A wrong verdict puts the story on the missed list, as its check did.
  kept.window.TakeVerdict(false);
  EXPECT_TRUE(kept.Visible(Control::btnNextStory));
  kept.window.PressDefaultButton();
  kept.window.TakeVerdict(true);
  EXPECT_TRUE(kept.Visible(Control::btnReviewMissed)) << "the first story was missed";
  kept.window.PressDefaultButton();
  kept.window.TakeVerdict(true);
  EXPECT_EQ(kept.window.State().ActionCode, kActionsEnded);
  // A verdict or a sketch where no story is open changes nothing.
  kept.window.TakeVerdict(false);
  kept.window.TakeSketch(drawn.Heights());
  EXPECT_EQ(kept.window.State().MissedCount, 0);
  EXPECT_TRUE(kept.window.CurrentSketch().Empty());
}

}  // namespace
}  // namespace curvata

namespace curvata {
namespace {

// After a check both graphs can be watched as the story: the student's own, which W plays, and
// the story's; the next story takes both offers back.
TEST(DrawStories, ACheckOffersTheSketchAndTheStorysGraphToWatch) {
  StoryWindow w({13, 20});
  EXPECT_FALSE(w.window.WatchOffered());
  const int story = w.DrawAndCheck(true);
  ASSERT_TRUE(w.Visible(Control::btnWatch));
  ASSERT_TRUE(w.Visible(Control::btnWatchStory));
  EXPECT_EQ(w.window.View()(Control::btnWatch).text, "Watch your graph");
  EXPECT_EQ(w.window.View()(Control::btnWatchStory).text, "Watch the story's graph");
  w.window.AskToWatch();
  const std::optional<WatchOffer> yours = w.window.TakeWatchAsked();
  ASSERT_TRUE(yours);
  EXPECT_EQ(yours->graph, WatchedGraph::Sketch);
  EXPECT_EQ(yours->story, story);
  w.window.Click(Control::btnWatchStory, 0);
  const std::optional<WatchOffer> storys = w.window.TakeWatchAsked();
  ASSERT_TRUE(storys);
  EXPECT_EQ(storys->graph, WatchedGraph::Shape);
  EXPECT_EQ(storys->shape, story);
  w.window.Click(Control::btnNextStory, 0);
  EXPECT_FALSE(w.Visible(Control::btnWatch));
  EXPECT_FALSE(w.Visible(Control::btnWatchStory));
  EXPECT_FALSE(w.window.WatchOffered());
}

}  // namespace
}  // namespace curvata
