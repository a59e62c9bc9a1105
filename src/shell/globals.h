#pragma once
#include <cstdint>

namespace curvata {

// The program-wide values: the layout chosen at start and the program last asked for.
struct Globals {
  std::int16_t SmallScreen = 0;  // -1: the small layout for the whole run
  std::int16_t ProgramMode = 0;  // a Program: 1 introduction, 2 practice problems, 3 stories to draw
};

}  // namespace curvata
