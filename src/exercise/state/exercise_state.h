#pragma once
// Every field of the exercise window, under its own name and type. Lists run
// from index 0 to their upper bound; index 0 is never used. The object lives for
// the whole run, so these fields outlast the window's controls and drawing.
#include <array>
#include <cstdint>
#include <string>

#include "ui/color.h"

namespace curvata {

using Int16 = std::int16_t;

template <int UpperBound>
using List16 = std::array<Int16, UpperBound + 1>;

struct ExerciseState {
  std::array<Color, 4> CurveColor{};
  Color DrawColor = 0;
  List16<3> GraphNumber{};
  List16<3> CurveShape{};
  List16<3> DrawOrder{};
  List16<3> ShuffleWork{};  // scratch: the deck RandomOrder deals from, 16-bit like the order it fills
  List16<5> PoolA{};
  List16<8> PoolB{};
  List16<7> PoolC{};
  List16<3> LabelX{};
  List16<3> LabelY{};
  List16<20> ReviewList{};
  List16<20> MissedList{};
  Int16 ActionCode = 0;
  std::string StoryText;
  std::string MessageLine2;  // scratch: the wrong-answer message's second line, the pair of StoryText's first
  std::string Slot2Message1;
  std::string Slot2Message2;
  std::string Slot3Message1;
  std::string Slot3Message2;
  std::string HAxisLabel;
  std::string VAxisLabel;
  std::string ShowsSomething;
  std::string IntroWord;  // scratch: the word that ends question 2's wrong-answer message
  float ScaleX = 0;
  float ScaleY = 0;
  Int16 AcceptAnswer = 0;
  Int16 IntroMode = 0;
  Int16 DrawMode = 0;  // 1 while the stories to draw are on
  Int16 PenKeys = 0;   // 1 while the keyboard's pen draws the sketch
  Int16 IntroStep = 0;
  Int16 IntroQuestion = 0;
  Int16 GraphWidth = 0;
  Int16 GraphHeight = 0;
  Int16 OriginX = 0;
  Int16 OriginY = 0;
  Int16 AxisColor = 0;
  // Scratch: the number label's place made whole in 16 bits; a field so the rounding can be checked.
  Int16 LabelLeft = 0;
  Int16 LabelTop = 0;
  Int16 LastAnswer = 0;
  Int16 RepeatAnswer = 0;
  Int16 ProblemNum = 0;
  Int16 PoolCountA = 0;
  Int16 PoolCountB = 0;
  Int16 PoolCountC = 0;
  Int16 ReviewCount = 0;
  Int16 MissedCount = 0;
  Int16 Tries = 0;
  Int16 DrawOnAxis = 0;
  Int16 LoopK = 0;  // scratch: VAxisLabel's letter count in 16 bits, which centers the caption
  Int16 AxisRedraw = 0;
  Int16 Chosen = 0;
  // Scratch of the curve shapes, in single precision: each store rounds, and a shape goes on
  // from where the previous loop left the pen.
  float PenX = 0;
  float PenY = 0;
  float StepX = 0;
  float StepY = 0;
};

}  // namespace curvata
