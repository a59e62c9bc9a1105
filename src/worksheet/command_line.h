#pragma once
// The program's command line: no argument opens the windows; the options make a
// worksheet instead. Parsing needs no toolkit, so every answer is tested alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "worksheet/paper.h"

namespace curvata {

enum class RunMode : std::uint8_t { Windows, Worksheet, MakeWorksheet, Help };

struct WorksheetRequest {
  std::string path;  // empty for MakeWorksheet, which asks for it
  bool answers = false;
  std::optional<std::uint32_t> seed;  // empty: a random one
  std::optional<Paper> paper;         // empty: from the locale
  std::vector<int> problems;          // ascending; every problem unless --problems names some
  int perPage = 4;
};

struct CommandLine {
  RunMode mode = RunMode::Windows;
  WorksheetRequest sheet;
  std::string error;  // one line for standard error; empty when the line is good
};

// Exit codes: a command line that cannot be read, and a worksheet that cannot be written.
inline constexpr int kExitUsage = 2;
inline constexpr int kExitWriteFailed = 1;

// `args` without the program's name.
CommandLine ParseCommandLine(std::span<const std::string> args);
std::string UsageText();
// The options after --worksheet FILE.pdf that make the same file again.
std::string RemakeOptions(const WorksheetRequest& sheet, std::uint32_t seed, Paper paper);

}  // namespace curvata
