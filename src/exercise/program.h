#pragma once
// The two programs of the Programs menu, valued as the program-wide ProgramMode stores them.
#include <cstdint>

namespace curvata {

enum class Program : std::int16_t { Introduction = 1, Practice = 2 };

}  // namespace curvata
