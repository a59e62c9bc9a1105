/*
 * Runs the introductory lesson as a chain of screens and questions. Continue runs the step that
 * IntroStep names, and a step either asks a question, opening it for number picks, or offers
 * Continue again. A right answer closes the question and sets the next step; a wrong one shows a
 * message and leaves the question open for another try. The first screen stands apart: its taller
 * and shorter buttons start the chain. The last step switches the state to practice and calls back
 * into the window.
 */
#include "exercise/introduction/introduction.h"

#include <iterator>
#include <string>
#include <utility>

#include "exercise/curves/curve_descriptions.h"
#include "exercise/curves/curve_shapes.h"
#include "exercise/curves/shape_drawing.h"
#include "exercise/graph/graph_canvas.h"
#include "exercise/state/action_codes.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// N_ only marks a text for the catalogue; the translation is looked up by Tr or TrLabel when the
// text is shown, so new texts need both.
constexpr const char* kFirstGraphText =
    N_("Here is a graph showing the height of something over a certain period of time.\n"
       "Does the graph show something getting taller or getting shorter?");
constexpr const char* kTallerText = N_("Right. The height gets bigger over time.");
constexpr const char* kShorterText = N_("Read from left to right. The height gets bigger.");
constexpr const char* kQuestion1Text =
    N_("Which of the three graphs shows something getting shorter?\n"
       "Click on the number of the correct graph, or type it.");
constexpr const char* kQuestion1Wrong = N_("That graph doesn't show the height getting smaller.");
constexpr const char* kQuestion1Right = N_("Right. It shows the height getting smaller.");
constexpr const char* kQuestion2Text = N_("Which graph shows the height staying the same?");
// The wrong picks of question 2, by the word the pick gives (IntroWord).
constexpr const char* kQuestion2Wrong[] = {N_("That graph shows the height getting smaller."),
                                           N_("That graph shows the height getting bigger.")};
constexpr const char* kSpeedGraphText = N_("Here is a graph showing the speed of a car over a certain period of time.");
constexpr const char* kEndText =
    N_("You have completed the introduction.\n"
       "Click Continue to start practice problems.");

// Shapes of the lesson's straight graphs; their heights count in kHeightUnit.
constexpr int kRisingLine = 11;
constexpr int kFallingLine = 13;
constexpr int kLevelLine = 14;

// A number label's top-left corner: `right` units right of the origin, `up` height percent above it.
struct LabelSpot {
  int index;
  double right;
  double up;
};

// The order is that of use in ShowThreeHeightGraphs, not of the numbers: the second entry belongs
// to graph 3 and the last to graph 2. Near the left edge the falling line is high, the level one
// in the middle and the rising one low, hence 96, 57 and 19.
constexpr LabelSpot kHeightGraphLabels[] = {{1, 25, 96}, {3, 25, 57}, {2, 25, 19}};
constexpr LabelSpot kSpeedPartLabels[] = {{1, 80, 30}, {2, 295, 10}, {3, 500, 30}};

// The speed graph's questions; answer n names part n, whose wrong-pick message is kPartWrong[n - 1].
struct PartQuestion {
  const char* text;
  Int16 rightPart;
  // The value IntroStep takes after the right answer, counted from 1 in kSteps.
  Int16 nextStep;
  const char* rightMessage;  // nullptr: the message stays empty
  bool framedFromStart;      // small layout: every message of the question is framed
};

// Question numbers start at 3 here, so question q is entry q - 3. Question 4 is entry 1: part 2 is
// right, and Continue then runs step 6.
constexpr PartQuestion kPartQuestions[] = {
    {N_("What part of the graph shows the car speeding up?"), 3, 5, nullptr, false},
    {N_("What part of the graph shows the car sitting still?"), 2, 6,
     N_("Right. When the speed is zero, the car is sitting still."), true},
    {N_("What part of the graph shows the car slowing down?"), 1, 7, kEndText, true},
};
// Each message tells what the picked part does show, so one table serves all three questions:
// picking part 2 when asked for speeding up says that it shows the car sitting still.
constexpr const char* kPartWrong[] = {N_("That part shows it slowing down."), N_("That part shows it sitting still."),
                                      N_("That part shows it speeding up.")};

// Shows a text of the lesson in the chosen language ("" stays empty).
void ShowMessage(ExerciseView& view, const char* text) {
  view.SetText(Control::lblErrorMess, TrLabel(text));
  view.Show(Control::lblErrorMess);
}

void ShowLesson(ExerciseView& view, const char* text) {
  view.SetText(Control::lblStoryIntro, TrLabel(text));
  view.Show(Control::lblStoryIntro);
}

void ShowLabelAt(ExerciseContext& ctx, Control row, const LabelSpot& spot) {
  const ExerciseState& s = ctx.state;
  // The spot {2, 295, 10} lands 295 units right of the origin and 10 * kHeightUnit above it; y
  // grows downwards, so the height is subtracted.
  ctx.view.PlaceAt(row, spot.index,
                   PointF{static_cast<float>(s.OriginX + spot.right),
                          static_cast<float>(s.OriginY - spot.up * kHeightUnit)});
  ctx.view.Show(row, spot.index);
}

void OpenQuestion(ExerciseState& s, Int16 question) {
  // A nonzero AcceptAnswer lets the window pass on number keys and clicks, and IntroQuestion
  // decides which check then judges them.
  s.AcceptAnswer = -1;
  s.IntroQuestion = question;
}

void OfferContinue(ExerciseContext& ctx, Int16 nextStep) {
  ctx.view.Show(Control::btnContinue);
  ctx.state.IntroStep = nextStep;
  // With answers closed, number picks are ignored until a later step opens a question, so an
  // answered question can't be judged again.
  ctx.state.AcceptAnswer = 0;
}

}  // namespace

int HeightGraphShape(int number) {
  // Graph 1 falls, 2 rises and 3 stays level; the right answers to the first two questions depend
  // on this order. Any other number gives 0.
  constexpr int kShapes[] = {kFallingLine, kRisingLine, kLevelLine};
  return number >= 1 && number <= 3 ? kShapes[number - 1] : 0;
}

namespace {

// --- the steps that Continue performs, in order ---

void ShowThreeHeightGraphs(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ExerciseView& view = ctx.view;
  view.Hide(Control::btnTallerShorter, 0);
  view.Hide(Control::btnTallerShorter, 1);
  view.Hide(Control::btnContinue);
  view.Hide(Control::lblErrorMess);
  s.DrawColor = s.CurveColor[1];
  DrawThick(s, ctx.surface, kFallingLine);
  ShowLabelAt(ctx, Control::lblGRAnsClick, kHeightGraphLabels[0]);
  s.DrawColor = s.CurveColor[3];
  DrawThick(s, ctx.surface, kLevelLine);
  ShowLabelAt(ctx, Control::lblGRAnsClick, kHeightGraphLabels[1]);
  // Graph 2 gets only its label. Its rising line is still on the surface from the first screen,
  // drawn in CurveColor[2], so the surface must not be cleared in this step.
  ShowLabelAt(ctx, Control::lblGRAnsClick, kHeightGraphLabels[2]);
  for (int n = 1; n <= 3; ++n) DescribeGraph(view, n, HeightGraphShape(n));
  // The description of the single first graph no longer fits; each number's labels now describe
  // their own curve.
  view.graphDescription.clear();
  ShowLesson(view, kQuestion1Text);
  view.EnableAndShowRow(Control::lblAnsClick);
  OpenQuestion(s, 1);
}

void AskSameHeight(ExerciseContext& ctx) {
  // The three graphs and their numbers stay up for this question, so only the marks, the message
  // and the text change.
  ctx.state.AcceptAnswer = -1;
  ctx.view.SetRowVisible(Control::lblRight, false);
  ctx.view.SetText(Control::lblErrorMess, "");
  ctx.view.Hide(Control::lblErrorMess);
  ctx.view.Hide(Control::btnContinue);
  ctx.view.SetText(Control::lblStoryIntro, std::string(Tr(kQuestion2Text)));
  ctx.state.IntroQuestion = 2;
}

void ShowSpeedGraph(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.Hide(Control::btnContinue);
  ctx.surface.Clear();
  DrawAxes(s, ctx.surface);
  // These labels belong to the height graphs that were just cleared, and would otherwise float
  // over the speed graph.
  for (Control row : {Control::lblGRAnsClick, Control::lblAnsClick, Control::lblRight}) {
    ctx.view.SetRowVisible(row, false);
  }
  // ShowAxisCaptions reads both captions from the state, so they are set before it is called.
  s.HAxisLabel = Tr(N_("time"));
  s.VAxisLabel = Tr(N_("speed"));
  ShowAxisCaptions(ctx);
  s.DrawColor = s.CurveColor[2];
  DrawCarSpeed(s, ctx.surface);
  // The car's graph played as the story of a car that stops and moves on.
  ctx.view.OfferWatch({Control::btnWatch, 1, WatchedGraph::CarSpeed, 0, s.CurveColor[2]}, std::string(Tr(N_("Watch"))),
                      WatchSpot::Left);
  ctx.view.SetText(Control::lblStoryIntro, std::string(Tr(kSpeedGraphText)));
  // This screen asks nothing, so it offers the next step at once and keeps answers closed.
  OfferContinue(ctx, 4);
}

void AskPartQuestion(ExerciseContext& ctx, Int16 question) {
  ctx.view.Hide(Control::btnContinue);
  // Its questions ask the student to read the graph alone.
  ctx.view.WithdrawWatch();
  // The question must be 3, 4 or 5, since it is used unchecked as an index into the table.
  ctx.view.SetText(Control::lblStoryIntro, std::string(Tr(kPartQuestions[question - 3].text)));
  OpenQuestion(ctx.state, question);
  ctx.view.EnableAndShowRow(Control::lblIntAnsClick);
}

void AskSpeedingUp(ExerciseContext& ctx) {
  // The part numbers on the graph are placed once here and stay through all three part questions,
  // until the hand-over hides them.
  for (const LabelSpot& spot : kSpeedPartLabels) ShowLabelAt(ctx, Control::lblIntGRAnsCk, spot);
  AskPartQuestion(ctx, 3);
}

void AskSittingStill(ExerciseContext& ctx) {
  // Part 3 was the right answer to the question before, so its mark goes. That question leaves its
  // message empty, so there is no text to take away.
  ctx.view.Hide(Control::lblRight, 3);
  AskPartQuestion(ctx, 4);
}

void AskSlowingDown(ExerciseContext& ctx) {
  ctx.view.Hide(Control::lblRight, 2);
  // The sitting-still question ends with a text, which must not stay beside the new question.
  ctx.view.Hide(Control::lblErrorMess);
  AskPartQuestion(ctx, 5);
}

void HandOverToPractice(ExerciseContext& ctx) {
  ctx.state.IntroMode = 0;
  // StartPractice reads ActionCode, so the code has to be set before the callback at the end;
  // IntroMode leaves the lesson first, so that number picks no longer count as lesson answers.
  ctx.state.ActionCode = kStartPracticeProblems;
  for (Control c : {Control::lblErrorMess, Control::btnContinue, Control::lblStoryIntro}) ctx.view.Hide(c);
  ctx.view.SetRowVisible(Control::lblIntGRAnsCk, false);
  for (int n = 1; n <= 3; ++n) {
    ctx.view.Hide(Control::lblIntAnsClick, n);
    ctx.view(Control::lblIntAnsClick, n).enabled = false;
  }
  ctx.startPractice();
}

// Step n is entry n - 1. StartPractice also holds IntroStep to 1 to 7, so adding a step means
// changing that bound as well as the step numbers the other steps pass on.
constexpr void (*kSteps[])(ExerciseContext&) = {ShowThreeHeightGraphs, AskSameHeight,  ShowSpeedGraph,
                                                 AskSpeedingUp,         AskSittingStill, AskSlowingDown,
                                                 HandOverToPractice};

// --- the questions ---

void AnswerGettingShorter(ExerciseContext& ctx) {
  const Int16 chosen = ctx.state.Chosen;
  // Clearing the whole row first leaves at most one wrong mark, that of the latest pick.
  ctx.view.SetRowVisible(Control::lblNo, false);
  // Graph 1 is the falling line, so 2 and 3 are wrong. Returning early leaves AcceptAnswer set,
  // and the student can pick again.
  if (chosen > 1) {
    ShowMessage(ctx.view, kQuestion1Wrong);
    ctx.view.FrameMessage(true);
    ctx.view.Show(Control::lblNo, chosen);
    return;
  }
  ctx.view.Show(Control::lblRight, chosen);
  ShowMessage(ctx.view, kQuestion1Right);
  ctx.view.FrameMessage(true);
  OfferContinue(ctx, 2);
}

void AnswerStayingTheSame(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  ctx.view.SetRowVisible(Control::lblNo, false);
  if (s.Chosen == 1 || s.Chosen == 2) {
    s.IntroWord = s.Chosen == 1 ? "smaller." : "bigger.";
    // The message is a whole sentence from the table rather than one built around IntroWord, so
    // that it can be translated as a unit: pick 1 reads "smaller", pick 2 "bigger".
    ShowMessage(ctx.view, kQuestion2Wrong[s.Chosen - 1]);
    ctx.view.FrameMessage(true);
    ctx.view.Show(Control::lblNo, s.Chosen);
    return;
  }
  ctx.view.Show(Control::lblRight, s.Chosen);
  // A right answer here has no message, so one left by an earlier wrong pick is hidden.
  ctx.view.Hide(Control::lblErrorMess);
  OfferContinue(ctx, 3);
}

void AnswerPartQuestion(ExerciseContext& ctx, const PartQuestion& q) {
  const Int16 chosen = ctx.state.Chosen;
  ctx.view.SetRowVisible(Control::lblNo, false);
  // Emptying the message first removes the text of an earlier wrong pick, which matters when the
  // right answer brings no text of its own.
  ShowMessage(ctx.view, "");
  if (q.framedFromStart) ctx.view.FrameMessage(true);
  if (chosen != q.rightPart) {
    ctx.view.Show(Control::lblNo, chosen);
    ctx.view.SetText(Control::lblErrorMess, std::string(Tr(kPartWrong[chosen - 1])));
    ctx.view.FrameMessage(true);
    return;
  }
  ctx.view.Show(Control::lblRight, q.rightPart);
  if (q.rightMessage != nullptr) ctx.view.SetText(Control::lblErrorMess, TrLabel(q.rightMessage));
  // The speeding-up question ends with an empty message, so a frame put on by a wrong pick is
  // taken off. Picking part 1 and then part 3 there shows the framed "slowing down" text, then no
  // text, no frame and step 5.
  if (!q.framedFromStart) ctx.view.FrameMessage(false);
  OfferContinue(ctx, q.nextStep);
}

}  // namespace

void StartIntroduction(ExerciseContext& ctx) {
  ExerciseState& s = ctx.state;
  // A window closed with a question open keeps AcceptAnswer; the first screen asks none.
  s.AcceptAnswer = 0;
  ctx.surface.Clear();
  ctx.view.WithdrawWatch();
  DrawAxes(s, ctx.surface);
  s.DrawColor = s.CurveColor[2];
  s.HAxisLabel = Tr(N_("time"));
  s.VAxisLabel = Tr(N_("height"));
  ShowAxisCaptions(ctx);
  DrawThick(s, ctx.surface, kRisingLine);
  ctx.view.graphDescription = ShapeDescription(kRisingLine);
  ShowLesson(ctx.view, kFirstGraphText);
  ctx.view.Show(Control::btnTallerShorter, 0);
  ctx.view.Show(Control::btnTallerShorter, 1);
}

void AnswerTallerShorter(ExerciseContext& ctx, int option) {
  // Option 0 is taller, and anything else counts as shorter.
  const bool taller = option == 0;
  ShowMessage(ctx.view, taller ? kTallerText : kShorterText);
  ctx.view.FrameMessage(true);
  // A wrong answer offers no Continue and leaves both buttons up, so the lesson goes on only after
  // the right one.
  if (!taller) return;
  ctx.state.IntroStep = 1;
  ctx.view.Show(Control::btnContinue);
}

void ContinueIntroduction(ExerciseContext& ctx) {
  const int step = ctx.state.IntroStep;
  // A step outside the table does nothing.
  if (step >= 1 && step <= static_cast<int>(std::size(kSteps))) kSteps[step - 1](ctx);
}

void AnswerIntroQuestion(ExerciseContext& ctx) {
  switch (ctx.state.IntroQuestion) {
    case 1: AnswerGettingShorter(ctx); break;
    case 2: AnswerStayingTheSame(ctx); break;
    case 3:
    case 4:
    case 5: AnswerPartQuestion(ctx, kPartQuestions[ctx.state.IntroQuestion - 3]); break;
    default: break;
  }
}

}  // namespace curvata
