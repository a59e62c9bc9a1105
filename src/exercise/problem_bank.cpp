/*
 * Holds the practice problems as a constant table and copies one of them into the exercise state.
 * Each row gives a story, optional axis captions, three curve shapes with label positions, and a
 * two-line message for each of the two wrong curves. SetUpProblem picks the row by problem number,
 * and FirstLine puts together the opening of each message. The caller must set the default
 * captions, ShowsSomething, AxisRedraw and the shuffled GraphNumber beforehand, because
 * SetUpProblem overwrites some of these only for certain problems and reads the fragment.
 */
#include "exercise/problem_bank.h"

#include <array>
#include <cstdint>
#include <string>

namespace curvata {
namespace {

// How the first line of a wrong curve's message begins.
enum class Opening : std::uint8_t {
  ShowsSomething,  // the fragment " shows something ", then the words
  Own,             // the words alone; they begin with a blank
  AsSlot2,         // the same first line as slot 2's message
};

// The text for one wrong curve, kept in parts so that repeated wording is stored once.
struct Message {
  Opening opening;
  const char* words;  // unused for a copy
  const char* line2;  // nullptr: the same second line as slot 2's message
};

// Shows("speeding up", "then slowing down.") gives the first line " shows something speeding up"
// and the second "then slowing down."
constexpr Message Shows(const char* words, const char* line2) { return {Opening::ShowsSomething, words, line2}; }
constexpr Message Own(const char* words, const char* line2) { return {Opening::Own, words, line2}; }
// Meant for slot 3 only. In problem 4 it repeats " shows something speeding up" but ends with
// "then stopping suddenly."
constexpr Message Line1AsSlot2(const char* line2) { return {Opening::AsSlot2, nullptr, line2}; }
// Problem 12 uses this: both of its wrong curves get the same two lines.
constexpr Message AllAsSlot2() { return {Opening::AsSlot2, nullptr, nullptr}; }

// Position of a curve's label. The percentages go into LabelX and LabelY unconverted.
struct AnchorPercent {
  Int16 x;  // percent of the frame's width
  Int16 y;  // percent of the frame's height
};

// One row of the table. The fields are filled by position, so their order must match the
// initialisers below.
struct Problem {
  const char* story;
  const char* hCaption;  // nullptr: the caption set before the set-up stays
  const char* vCaption;
  std::array<Int16, 3> shapes;  // slot 1 holds the correct curve, whose shape is the problem's number
  std::array<AnchorPercent, 3> anchors;
  Message slot2;
  Message slot3;
};

// Stands for a caption the problem does not replace: problem 6 changes only the vertical one,
// problem 9 both.
constexpr const char* kDefault = nullptr;

// Row n - 1 belongs to problem n, so a row's place matters as much as its contents. The first
// shape in each row repeats the problem number, and the two others are shapes that are correct for
// other problems. The practice relies on the first: it stores that shape as the number of a missed
// problem.
constexpr std::array<Problem, kProblemCount> kProblems = {{
    {"A car stops at a stop sign, then moves on.",  // 1
     kDefault, kDefault, {1, 2, 12}, {{{5, 56}, {30, 58}, {70, 70}}},
     Shows("speeding up", "then slowing down."),
     Shows("getting", "constantly faster.")},
    {"A wagon is given a push and coasts to a stop.",  // 2
     kDefault, kDefault, {2, 16, 17}, {{{16, 20}, {5, 80}, {90, 60}}},
     Shows("stopping", "very suddenly."),
     Shows("going", "alternately faster and slower.")},
    {"Climbing a hill and sledding down.",  // 3
     kDefault, kDefault, {3, 2, 13}, {{{35, 24}, {15, 45}, {5, 80}}},
     Shows("speeding up", "then slowing down."),
     Shows("constantly", "slowing down.")},
    {"Bicycle up a steep hill and down the other side.",  // 4
     kDefault, kDefault, {4, 2, 15}, {{{85, 75}, {90, 18}, {40, 90}}},
     Shows("speeding up", "then slowing down."),
     Line1AsSlot2("then stopping suddenly.")},
    {"A dog sleeping in the sun.",  // 5
     kDefault, kDefault, {5, 11, 8}, {{{35, 8}, {6, 20}, {6, 66}}},
     Shows("getting", "constantly faster."),
     Shows("moving", "to a stop.")},
    {"Growth of a tree over several years.",  // 6
     kDefault, "height", {6, 18, 19}, {{{85, 80}, {75, 25}, {65, 10}}},
     Shows("getting", "alternately taller and shorter."),
     Line1AsSlot2("shorter.")},
    {"Sand castle being washed away by the waves.",  // 7
     kDefault, "height", {7, 1, 14}, {{{42, 36}, {45, 12}, {45, 70}}},
     Shows("getting", "shorter then taller."),
     Shows("staying", "the same height.")},
    {"Water draining from a bathtub.",  // 8
     kDefault, "depth", {8, 9, 6}, {{{85, 13}, {40, 90}, {60, 56}}},
     Shows("getting", "rapidly deeper."),
     Line1AsSlot2("gradually deeper.")},
    {"Area of a square.",  // 9
     "length of side", "area", {9, 14, 8}, {{{40, 90}, {75, 70}, {85, 13}}},
     Own(" says the area is the same", "no matter how long the sides are."),
     Own(" says that longer sides", "make the area smaller.")},
    {"Water level of a river through seasonal rains and dry spells.",  // 10
     kDefault, "water level", {10, 4, 19}, {{{50, 68}, {5, 27}, {65, 10}}},
     Own(" shows a constant water level", "followed by a sudden flood."),
     Own(" shows the river draining", "until it is empty.")},
    {"Gasoline use during travel on flat land.",  // 11
     "distance travelled", "gas used", {11, 13, 14}, {{{6, 20}, {5, 96}, {5, 57}}},
     Own(" says that short distances", "take more gas than long ones."),
     Line1AsSlot2("take as much gas as long ones.")},
    {"Income from a job with an hourly wage.",  // 12
     "hours worked", "total income", {12, 10, 13}, {{{5, 16}, {5, 44}, {5, 96}}},
     Own(" shows you ending with", "less money than you started with."),
     AllAsSlot2()},
    {"A burning candle.",  // 13
     kDefault, "length", {13, 16, 20}, {{{5, 96}, {64, 10}, {40, 30}}},
     Shows("staying the", "same length then suddenly getting shorter."),
     Shows("getting", "shorter then longer.")},
    {"Airplane circling at constant speed.",  // 14
     kDefault, kDefault, {14, 18, 20}, {{{50, 70}, {20, 20}, {5, 85}}},
     Shows("going", "alternately faster and slower."),
     Shows("slowing down", "then speeding up.")},
    {"A wagon rolls down a hill into a tree.",  // 15
     kDefault, kDefault, {15, 8, 20}, {{{5, 12}, {5, 51}, {5, 85}}},
     Shows("gradually", "slowing to a stop."),
     Shows("slowing down", "then speeding up.")},
    {"Speeding car crashing into a solid wall.",  // 16
     kDefault, kDefault, {16, 4, 1}, {{{5, 80}, {5, 27}, {10, 53}}},
     Shows("moving", "at constant speed, then faster."),
     Shows("slowing", "to a stop, then starting up again.")},
    {"A seat on a ferris wheel.",  // 17
     kDefault, "height", {17, 19, 10}, {{{90, 60}, {65, 10}, {80, 34}}},
     Shows("moving", "to the ground and staying there."),
     Line1AsSlot2("erratically.")},
    {"Yo-yo moving up and down rhythmically.",  // 18
     kDefault, "height", {18, 15, 14}, {{{6, 32}, {20, 15}, {15, 70}}},
     Shows("rising", "then dropping suddenly to the ground."),
     Shows("sitting", "at a constant height.")},
    {"A marble rolling to a stop.",  // 19
     kDefault, kDefault, {19, 9, 17}, {{{65, 10}, {5, 12}, {15, 80}}},
     Shows("getting", "rapidly faster."),
     Shows("going", "alternately faster and slower.")},
    {"A car slowing down then speeding up.",  // 20
     kDefault, kDefault, {20, 2, 11}, {{{5, 85}, {95, 14}, {54, 80}}},
     Shows("speeding up", "then slowing down."),
     Shows("getting", "constantly faster.")},
}};

// Builds the first line of a message. It reads the state as well as the table, so its result
// depends on what has been set there before the call.
std::string FirstLine(const ExerciseState& s, const Message& m) {
  switch (m.opening) {
    case Opening::ShowsSomething: return s.ShowsSomething + m.words;
    case Opening::Own: return m.words;
    // Right only once slot 2's line for the same problem is stored; before that it would return
    // the previous problem's text.
    case Opening::AsSlot2: return s.Slot2Message1;
  }
  // An opening outside the three named values gives an empty line.
  return {};
}

}  // namespace

void SetUpProblem(ExerciseState& s, int n) {
  // A number outside the table leaves the whole state as it was, including the previous problem's
  // story and curves.
  if (n < 1 || n > kProblemCount) return;
  const Problem& p = kProblems[static_cast<std::size_t>(n - 1)];
  s.StoryText = p.story;
  // Without a caption of its own the problem keeps the one already in the state, so a caller that
  // skips the defaults would show the last problem's caption.
  if (p.hCaption != kDefault) s.HAxisLabel = p.hCaption;
  if (p.vCaption != kDefault) s.VAxisLabel = p.vCaption;
  for (std::size_t k = 1; k <= 3; ++k) {
    // The state's slots count from 1 and the table's arrays from 0.
    s.CurveShape[k] = p.shapes[k - 1];
    s.LabelX[k] = p.anchors[k - 1].x;
    s.LabelY[k] = p.anchors[k - 1].y;
  }
  // Slot 2 is completed before slot 3, which may copy either of its lines.
  s.Slot2Message1 = FirstLine(s, p.slot2);
  // Taken without a null test, so slot 2 must always have a second line of its own in the table.
  s.Slot2Message2 = p.slot2.line2;
  s.Slot3Message1 = FirstLine(s, p.slot3);
  // For problem 12 this is null, so slot 3 also gets "less money than you started with."
  s.Slot3Message2 = p.slot3.line2 != nullptr ? p.slot3.line2 : s.Slot2Message2;

  // Their correct curve lies on the horizontal axis: the axis is not redrawn between the erasures.
  if (n == kFlatProblem || EndsOnAxis(n)) s.AxisRedraw = 0;
  if (n == kFlatProblem) {
    // Replaces the shuffled numbers: the correct curve is always number 1 here, slot 2 is number 3
    // and slot 3 number 2. A shuffle made after this call would undo it.
    s.GraphNumber[1] = 1;
    s.GraphNumber[2] = 3;
    s.GraphNumber[3] = 2;
  }
}

}  // namespace curvata
