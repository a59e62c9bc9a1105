/*
 * Keeps the twenty practice problems as one constant table and copies a chosen one into the
 * exercise state. Loading a problem translates its story and captions, copies its curves and label
 * anchors, and splits each wrong curve's English message into the two lines the state holds. Those
 * lines are joined again behind the graph's number and only then translated, so the splitting and
 * the joining must agree on where the pieces meet. Captions a problem does not give are left as
 * they were.
 */
#include "exercise/problems/problem_bank.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/catalogue.h"

namespace curvata {
namespace {

struct AnchorPercent {
  Int16 x;  // percent of the frame's width
  Int16 y;  // percent of the frame's height
};

// A problem's row. Shapes and anchors run parallel: element 0 of each belongs to slot 1, element 1
// to slot 2 and element 2 to slot 3. Only slots 2 and 3 have a message, because slot 1 holds the
// right answer.
struct Problem {
  const char* story;
  const char* hCaption;  // nullptr: the caption set before the set-up stays
  const char* vCaption;
  std::array<Int16, 3> shapes;  // slot 1 holds the correct curve, whose shape is the problem's number
  std::array<AnchorPercent, 3> anchors;
  // What the wrong curves show: "Graph {number}", the first line, a line break, the second line.
  const char* slot2;
  const char* slot3;
};

// A null pointer, so a caption has to be compared with it before it goes to Tr.
constexpr const char* kDefault = nullptr;

// A row's index is the problem's number less one, and its first shape repeats that number, so a
// row that moves needs its first shape changed too. The line break and the opening "Graph
// {number}" in the messages are part of the data: SplitMessage cuts at both.
constexpr std::array<Problem, kProblemCount> kProblems = {{
    {N_("A car stops at a stop sign, then moves on."),  // 1
     kDefault, kDefault, {1, 2, 12}, {{{5, 56}, {30, 58}, {70, 70}}},
     N_("Graph {number} shows something speeding up\nthen slowing down."),
     N_("Graph {number} shows something getting\nconstantly faster.")},
    {N_("A wagon is given a push and coasts to a stop."),  // 2
     kDefault, kDefault, {2, 16, 17}, {{{16, 20}, {5, 80}, {90, 60}}},
     N_("Graph {number} shows something stopping\nvery suddenly."),
     N_("Graph {number} shows something going\nalternately faster and slower.")},
    {N_("Climbing a hill and sledding down."),  // 3
     kDefault, kDefault, {3, 2, 13}, {{{35, 24}, {15, 45}, {5, 80}}},
     N_("Graph {number} shows something speeding up\nthen slowing down."),
     N_("Graph {number} shows something constantly\nslowing down.")},
    {N_("Bicycle up a steep hill and down the other side."),  // 4
     kDefault, kDefault, {4, 2, 15}, {{{85, 75}, {90, 18}, {40, 90}}},
     N_("Graph {number} shows something speeding up\nthen slowing down."),
     N_("Graph {number} shows something speeding up\nthen stopping suddenly.")},
    {N_("A dog sleeping in the sun."),  // 5
     kDefault, kDefault, {5, 11, 8}, {{{35, 8}, {6, 20}, {6, 66}}},
     N_("Graph {number} shows something getting\nconstantly faster."),
     N_("Graph {number} shows something moving\nto a stop.")},
    {N_("Growth of a tree over several years."),  // 6
     kDefault, N_("height"), {6, 18, 19}, {{{85, 80}, {75, 25}, {65, 10}}},
     N_("Graph {number} shows something getting\nalternately taller and shorter."),
     N_("Graph {number} shows something getting\nshorter.")},
    {N_("Sand castle being washed away by the waves."),  // 7
     kDefault, N_("height"), {7, 1, 14}, {{{42, 36}, {45, 12}, {45, 70}}},
     N_("Graph {number} shows something getting\nshorter then taller."),
     N_("Graph {number} shows something staying\nthe same height.")},
    {N_("Water draining from a bathtub."),  // 8
     kDefault, N_("depth"), {8, 9, 6}, {{{85, 13}, {40, 90}, {60, 56}}},
     N_("Graph {number} shows something getting\nrapidly deeper."),
     N_("Graph {number} shows something getting\ngradually deeper.")},
    {N_("Area of a square."),  // 9
     N_("length of side"), N_("area"), {9, 14, 8}, {{{40, 90}, {75, 70}, {85, 13}}},
     N_("Graph {number} says the area is the same\nno matter how long the sides are."),
     N_("Graph {number} says that longer sides\nmake the area smaller.")},
    {N_("Water level of a river through seasonal rains and dry spells."),  // 10
     kDefault, N_("water level"), {10, 4, 19}, {{{50, 68}, {5, 27}, {65, 10}}},
     N_("Graph {number} shows a constant water level\nfollowed by a sudden flood."),
     N_("Graph {number} shows the river draining\nuntil it is empty.")},
    {N_("Gasoline use during travel on flat land."),  // 11
     N_("distance travelled"), N_("gas used"), {11, 13, 14}, {{{6, 20}, {5, 96}, {5, 57}}},
     N_("Graph {number} says that short distances\ntake more gas than long ones."),
     N_("Graph {number} says that short distances\ntake as much gas as long ones.")},
    {N_("Income from a job with an hourly wage."),  // 12
     N_("hours worked"), N_("total income"), {12, 10, 13}, {{{5, 16}, {5, 44}, {5, 96}}},
     N_("Graph {number} shows you ending with\nless money than you started with."),
     N_("Graph {number} shows you ending with\nless money than you started with.")},
    {N_("A burning candle."),  // 13
     kDefault, N_("length"), {13, 16, 20}, {{{5, 96}, {64, 10}, {40, 30}}},
     N_("Graph {number} shows something staying the\nsame length then suddenly getting shorter."),
     N_("Graph {number} shows something getting\nshorter then longer.")},
    {N_("Airplane circling at constant speed."),  // 14
     kDefault, kDefault, {14, 18, 20}, {{{50, 70}, {20, 20}, {5, 85}}},
     N_("Graph {number} shows something going\nalternately faster and slower."),
     N_("Graph {number} shows something slowing down\nthen speeding up.")},
    {N_("A wagon rolls down a hill into a tree."),  // 15
     kDefault, kDefault, {15, 8, 20}, {{{5, 12}, {5, 51}, {5, 85}}},
     N_("Graph {number} shows something gradually\nslowing to a stop."),
     N_("Graph {number} shows something slowing down\nthen speeding up.")},
    {N_("Speeding car crashing into a solid wall."),  // 16
     kDefault, kDefault, {16, 4, 1}, {{{5, 80}, {5, 27}, {10, 53}}},
     N_("Graph {number} shows something moving\nat constant speed, then faster."),
     N_("Graph {number} shows something slowing\nto a stop, then starting up again.")},
    {N_("A seat on a ferris wheel."),  // 17
     kDefault, N_("height"), {17, 19, 10}, {{{90, 60}, {65, 10}, {80, 34}}},
     N_("Graph {number} shows something moving\nto the ground and staying there."),
     N_("Graph {number} shows something moving\nerratically.")},
    {N_("Yo-yo moving up and down rhythmically."),  // 18
     kDefault, N_("height"), {18, 15, 14}, {{{6, 32}, {20, 15}, {15, 70}}},
     N_("Graph {number} shows something rising\nthen dropping suddenly to the ground."),
     N_("Graph {number} shows something sitting\nat a constant height.")},
    {N_("A marble rolling to a stop."),  // 19
     kDefault, kDefault, {19, 9, 17}, {{{65, 10}, {5, 12}, {15, 80}}},
     N_("Graph {number} shows something getting\nrapidly faster."),
     N_("Graph {number} shows something going\nalternately faster and slower.")},
    {N_("A car slowing down then speeding up."),  // 20
     kDefault, kDefault, {20, 2, 11}, {{{5, 85}, {95, 14}, {54, 80}}},
     N_("Graph {number} shows something speeding up\nthen slowing down."),
     N_("Graph {number} shows something getting\nconstantly faster.")},
}};

// Where a message says " shows something ", the window's field for it stands in.
constexpr std::string_view kShowsSomething = " shows something ";

// The message's two lines after "Graph {number}", as the window's fields hold them.
void SplitMessage(const ExerciseState& s, std::string_view whole, std::string& line1, std::string& line2) {
  // remove_prefix does not check the length, so each message in the table has to start with
  // kGraphNumber. As a string_view it counts 14 characters, without the closing null that sizeof
  // would include. The space after it stays with the first line.
  whole.remove_prefix(std::string_view(kGraphNumber).size());
  const std::size_t cut = whole.find('\n');
  const std::string_view first = whole.substr(0, cut);
  // Problem 1's slot 2 leaves " shows something speeding up" here, so line1 becomes
  // s.ShowsSomething followed by "speeding up". ShowsSomething must bring its own spaces at both
  // ends, as the prefix is dropped together with its spaces. Problem 11's " says that short
  // distances" opens differently and is kept whole.
  line1 = first.starts_with(kShowsSomething) ? s.ShowsSomething + std::string(first.substr(kShowsSomething.size()))
                                             : std::string(first);
  line2 = cut == std::string_view::npos ? std::string_view() : whole.substr(cut + 1);
}

}  // namespace

std::string WrongCurveMessage(const std::string& line1, const std::string& line2, int number) {
  // The English message is put together with {number} still in it, so that it is the same text the
  // table marks with N_. With the number already put in, it would no longer match that text.
  std::string english = kGraphNumber + line1;
  // An empty second line adds no line break, just as SplitMessage leaves line2 empty for a message
  // of one line.
  if (!line2.empty()) english += '\n' + line2;
  return TrLabel(english, {{"number", std::to_string(number)}});
}

std::string StoryOf(int n) {
  // Checked before the index is formed: for 0, n - 1 would turn into a huge size_t.
  if (n < 1 || n > kProblemCount) return {};
  return std::string(Tr(kProblems[static_cast<std::size_t>(n - 1)].story));
}

void SetUpProblem(ExerciseState& s, int n) {
  if (n < 1 || n > kProblemCount) return;
  const Problem& p = kProblems[static_cast<std::size_t>(n - 1)];
  s.StoryText = Tr(p.story);
  // A caption from an earlier problem is not cleared here. Problem 9 sets "length of side";
  // loading problem 10 next keeps it on the horizontal axis unless the caller has put the standard
  // caption back.
  if (p.hCaption != kDefault) s.HAxisLabel = Tr(p.hCaption);
  if (p.vCaption != kDefault) s.VAxisLabel = Tr(p.vCaption);
  // The state's arrays are indexed by slot number, from 1, while the row's arrays start at 0. For
  // problem 1, slot 2 gets shape 2 and the label anchor 30, 58.
  for (std::size_t k = 1; k <= 3; ++k) {
    s.CurveShape[k] = p.shapes[k - 1];
    s.LabelX[k] = p.anchors[k - 1].x;
    s.LabelY[k] = p.anchors[k - 1].y;
  }
  // Reads s.ShowsSomething, so that field must already hold its text when a problem is loaded.
  SplitMessage(s, p.slot2, s.Slot2Message1, s.Slot2Message2);
  SplitMessage(s, p.slot3, s.Slot3Message1, s.Slot3Message2);

  // Their correct curve lies on the horizontal axis: the axis is not redrawn between the erasures.
  if (n == kFlatProblem || EndsOnAxis(n)) s.AxisRedraw = 0;
  // Slot 2 becomes graph 3 and slot 3 graph 2, while the correct curve is graph 1. For the other
  // problems GraphNumber is left as the caller set it.
  if (n == kFlatProblem) {
    s.GraphNumber[1] = 1;
    s.GraphNumber[2] = 3;
    s.GraphNumber[3] = 2;
  }
}

}  // namespace curvata
