#pragma once
// The programs of the Programs menu, valued as the program-wide ProgramMode stores them.
#include <cstdint>

namespace curvata {

enum class Program : std::int16_t { Introduction = 1, Practice = 2, Draw = 3 };

}  // namespace curvata
