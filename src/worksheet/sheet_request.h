#pragma once
// What a worksheet is made from, as the command line asks for it, and the
// options that ask for the same file again.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "worksheet/paper.h"

namespace curvata {

struct WorksheetRequest {
  std::string path;  // empty for --make-worksheet, which asks for it
  bool answers = false;
  bool draw = false;  // draw-the-graph pages: blank axes above each story, its graph in the key
  std::optional<std::uint32_t> seed;  // empty: a random one
  std::optional<Paper> paper;         // empty: from the locale
  std::vector<int> problems;          // ascending; every problem unless --problems names some
  int perPage = 4;
};

// The exit code of a worksheet that cannot be written.
inline constexpr int kExitWriteFailed = 1;

// The options after --worksheet FILE.pdf that make the same file again, in the chosen language.
std::string RemakeOptions(const WorksheetRequest& sheet, std::uint32_t seed, Paper paper);

}  // namespace curvata
