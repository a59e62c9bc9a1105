#include "worksheet/practice_replay.h"

#include <algorithm>

#include "exercise/problems/marking_points.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/window/exercise_window.h"
#include "ui/catalogue.h"
#include "ui/seeded_random.h"
#include "worksheet/window_units.h"

namespace curvata {
namespace {

constexpr std::int16_t kPracticeMode = 2;

PointF LabelCorner(const ExerciseView& view, int number) {
  const ControlState& label = view(Control::lblGRAnsClick, number);
  return {static_cast<float>(label.left / kTwipsPerUnit), static_cast<float>(label.top / kTwipsPerUnit)};
}

WrongPick Pick(ExerciseWindow& window, int number) {
  window.KeyPress('0' + number);
  const std::string& text = window.View()(Control::lblErrorMess).text;
  // The message holds two lines parted by '\r': "A\rB" gives "A" and "B". Without one, substr(0,
  // npos) keeps the whole text as the first line and the second is empty.
  const std::size_t br = text.find('\r');
  return {number, text.substr(0, br), br == std::string::npos ? "" : text.substr(br + 1)};
}

// The problem on screen, its wrong picks made; leaves it answered right.
SheetProblem Take(ExerciseWindow& window, const StrokeLog& surface, const CaptionLog& vaxis) {
  const ExerciseState& s = window.State();
  const ExerciseView& view = window.View();
  SheetProblem p;
  p.problem = s.ProblemNum;
  p.story = view(Control::lblStory).text;
  p.hCaption = view(Control::lblHaxis).text;
  p.vCaption = vaxis.lines;
  p.strokes = surface.strokes;
  for (int n = 1; n <= 3; ++n) p.numberAt[static_cast<std::size_t>(n)] = LabelCorner(view, n);
  p.right = s.GraphNumber[1];
  p.outline = Tr(MarkingNoteOf(p.problem));
  for (int n = 1; n <= 3; ++n) {
    if (n != p.right) p.wrong.push_back(Pick(window, n));
  }
  window.KeyPress('0' + p.right);
  return p;
}

}  // namespace

std::vector<SheetProblem> PlayFirstPass(std::uint32_t seed, CaptionLog& vaxis) {
  SeededRandomSource random(seed);
  StrokeLog surface;
  ExerciseWindow window(Layout::Large, kTwipsPerUnit, kTwipsPerUnit, random);
  window.Load(surface, vaxis, kPracticeMode);
  std::vector<SheetProblem> played;
  // Wrong picks draw no random number, so the order and numbering are those of any first pass.
  // Every problem is missed here, so the pass ends on the review's offer, which is left alone.
  for (int shown = 0; shown < kProblemCount; ++shown) {
    played.push_back(Take(window, surface, vaxis));
    if (Tells<PassEnded>(window.TakeEvents())) break;
    window.PressDefaultButton();
  }
  return played;
}

std::vector<SheetProblem> Keep(std::vector<SheetProblem> played, const std::vector<int>& selected) {
  // A number repeated in `selected` still keeps its problem once, and one that was not played adds
  // nothing.
  std::erase_if(played, [&](const SheetProblem& p) {
    return std::find(selected.begin(), selected.end(), p.problem) == selected.end();
  });
  return played;
}

}  // namespace curvata
