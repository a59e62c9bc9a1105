/*
 * Gives the expected screen contents of each practice problem as compile-time data. Problem n is
 * row n - 1, and a row joins the story and axis captions with three parallel slots, so a curve,
 * its label place and its message belong together by position. Slot 1 holds the correct curve,
 * slots 2 and 3 the wrong ones. A test sets up a problem by number and compares the resulting
 * state with the row field by field, which works only while the texts here stay literal and are
 * not built by the code being checked.
 */
#pragma once
// The twenty practice problems written out in full, as the student reads them:
// the bank and the messages on screen are checked against this one table.
#include <array>

namespace curvata::testing {

// A message's two lines; the first with " shows something " written out.
struct MessageLines {
  // Starts with a blank that is part of the expected text, since the comparison is exact. Not
  // every first line holds the shared fragment: problem 9 begins " says the area" and problem 10 "
  // shows a constant".
  const char* first;
  const char* second;
};

// Height counts upwards from the bottom, so 100, 100 is the top right corner of the frame. A place
// belongs to a problem's slot, not to the curve shape: shape 20 is labelled at 40, 30 in problem
// 13 but at 5, 85 in problem 14.
struct LabelAnchor {
  int x;  // percent of the frame's width
  int y;  // percent of the frame's height
};

// Marks the problems whose set-up must also turn the axis redraw off. With None the set-up has to
// leave both the redraw flag and the graph numbers as it found them; only Flat replaces the
// numbers too.
enum class Special {
  None,
  Flat,        // numbered 1, 3, 2 whatever the shuffle gave; the axis is not redrawn between erasures
  EndsOnAxis,  // the axis is not redrawn between erasures
};

struct ProblemRow {
  const char* story;
  // Null and an empty string differ here: null expects the earlier caption to survive the set-up,
  // while any string, even an empty one, is a caption the set-up must write.
  const char* across;  // kDefault: the captions set before the set-up stay
  const char* up;
  // Slot k is at index k - 1, whereas the exercise state keeps its slots at 1 to 3. The first
  // entry equals the problem's number in all twenty rows; the other two are shapes that are
  // correct elsewhere. Problem 8 has 8, 9, 6, so its wrong curves are the right answers to
  // problems 9 and 6.
  int shapes[3];  // slots 1 to 3
  LabelAnchor anchors[3];
  // Only the wrong curves have a message. The wording follows the story as well as the shape:
  // shape 14 stays "the same height" in problem 7, but in problem 11 it says short distances take
  // as much gas as long ones.
  MessageLines slot2;
  MessageLines slot3;
  Special special;
};

inline constexpr const char* kDefault = nullptr;

// Order matters, because rows are found by position and the number after each story is only a
// comment. A row too many does not compile, but a missing one would leave a last row of null texts
// and zeros, so keep the size and the rows in step.
inline constexpr std::array<ProblemRow, 20> kProblemTable = {{
    {"A car stops at a stop sign, then moves on.",  // 1
     kDefault, kDefault,
     {1, 2, 12}, {{5, 56}, {30, 58}, {70, 70}},
     {" shows something speeding up", "then slowing down."},
     {" shows something getting", "constantly faster."},
     Special::None},
    {"A wagon is given a push and coasts to a stop.",  // 2
     kDefault, kDefault,
     {2, 16, 17}, {{16, 20}, {5, 80}, {90, 60}},
     {" shows something stopping", "very suddenly."},
     {" shows something going", "alternately faster and slower."},
     Special::None},
    {"Climbing a hill and sledding down.",  // 3
     kDefault, kDefault,
     {3, 2, 13}, {{35, 24}, {15, 45}, {5, 80}},
     {" shows something speeding up", "then slowing down."},
     {" shows something constantly", "slowing down."},
     Special::None},
    {"Bicycle up a steep hill and down the other side.",  // 4
     kDefault, kDefault,
     {4, 2, 15}, {{85, 75}, {90, 18}, {40, 90}},
     {" shows something speeding up", "then slowing down."},
     {" shows something speeding up", "then stopping suddenly."},
     Special::None},
    {"A dog sleeping in the sun.",  // 5
     kDefault, kDefault,
     {5, 11, 8}, {{35, 8}, {6, 20}, {6, 66}},
     {" shows something getting", "constantly faster."},
     {" shows something moving", "to a stop."},
     Special::Flat},
    {"Growth of a tree over several years.",  // 6
     kDefault, "height",
     {6, 18, 19}, {{85, 80}, {75, 25}, {65, 10}},
     {" shows something getting", "alternately taller and shorter."},
     {" shows something getting", "shorter."},
     Special::None},
    {"Sand castle being washed away by the waves.",  // 7
     kDefault, "height",
     {7, 1, 14}, {{42, 36}, {45, 12}, {45, 70}},
     {" shows something getting", "shorter then taller."},
     {" shows something staying", "the same height."},
     Special::None},
    {"Water draining from a bathtub.",  // 8
     kDefault, "depth",
     {8, 9, 6}, {{85, 13}, {40, 90}, {60, 56}},
     {" shows something getting", "rapidly deeper."},
     {" shows something getting", "gradually deeper."},
     Special::None},
    {"Area of a square.",  // 9
     "length of side", "area",
     {9, 14, 8}, {{40, 90}, {75, 70}, {85, 13}},
     {" says the area is the same", "no matter how long the sides are."},
     {" says that longer sides", "make the area smaller."},
     Special::None},
    {"Water level of a river through seasonal rains and dry spells.",  // 10
     kDefault, "water level",
     {10, 4, 19}, {{50, 68}, {5, 27}, {65, 10}},
     {" shows a constant water level", "followed by a sudden flood."},
     {" shows the river draining", "until it is empty."},
     Special::None},
    {"Gasoline use during travel on flat land.",  // 11
     "distance travelled", "gas used",
     {11, 13, 14}, {{6, 20}, {5, 96}, {5, 57}},
     {" says that short distances", "take more gas than long ones."},
     {" says that short distances", "take as much gas as long ones."},
     Special::None},
    {"Income from a job with an hourly wage.",  // 12
     "hours worked", "total income",
     {12, 10, 13}, {{5, 16}, {5, 44}, {5, 96}},
     {" shows you ending with", "less money than you started with."},
     {" shows you ending with", "less money than you started with."},
     Special::None},
    {"A burning candle.",  // 13
     kDefault, "length",
     {13, 16, 20}, {{5, 96}, {64, 10}, {40, 30}},
     {" shows something staying the", "same length then suddenly getting shorter."},
     {" shows something getting", "shorter then longer."},
     Special::None},
    {"Airplane circling at constant speed.",  // 14
     kDefault, kDefault,
     {14, 18, 20}, {{50, 70}, {20, 20}, {5, 85}},
     {" shows something going", "alternately faster and slower."},
     {" shows something slowing down", "then speeding up."},
     Special::None},
    {"A wagon rolls down a hill into a tree.",  // 15
     kDefault, kDefault,
     {15, 8, 20}, {{5, 12}, {5, 51}, {5, 85}},
     {" shows something gradually", "slowing to a stop."},
     {" shows something slowing down", "then speeding up."},
     Special::EndsOnAxis},
    {"Speeding car crashing into a solid wall.",  // 16
     kDefault, kDefault,
     {16, 4, 1}, {{5, 80}, {5, 27}, {10, 53}},
     {" shows something moving", "at constant speed, then faster."},
     {" shows something slowing", "to a stop, then starting up again."},
     Special::EndsOnAxis},
    {"A seat on a ferris wheel.",  // 17
     kDefault, "height",
     {17, 19, 10}, {{90, 60}, {65, 10}, {80, 34}},
     {" shows something moving", "to the ground and staying there."},
     {" shows something moving", "erratically."},
     Special::None},
    {"Yo-yo moving up and down rhythmically.",  // 18
     kDefault, "height",
     {18, 15, 14}, {{6, 32}, {20, 15}, {15, 70}},
     {" shows something rising", "then dropping suddenly to the ground."},
     {" shows something sitting", "at a constant height."},
     Special::None},
    {"A marble rolling to a stop.",  // 19
     kDefault, kDefault,
     {19, 9, 17}, {{65, 10}, {5, 12}, {15, 80}},
     {" shows something getting", "rapidly faster."},
     {" shows something going", "alternately faster and slower."},
     Special::EndsOnAxis},
    {"A car slowing down then speeding up.",  // 20
     kDefault, kDefault,
     {20, 2, 11}, {{5, 85}, {95, 14}, {54, 80}},
     {" shows something speeding up", "then slowing down."},
     {" shows something getting", "constantly faster."},
     Special::None},
}};

}  // namespace curvata::testing
