#pragma once
// The program's command line: no argument opens the windows, --problems alone opens the
// practice on those problems, and the options make a worksheet instead. Parsing needs no toolkit, so every answer is tested alone.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "worksheet/sheet_request.h"

namespace curvata {

enum class RunMode : std::uint8_t { Windows, Worksheet, MakeWorksheet, Help };

struct CommandLine {
  RunMode mode = RunMode::Windows;
  WorksheetRequest sheet;
  std::vector<int> practice;  // --problems without a worksheet: the practice's set, ascending
  std::string language;  // --lang: a code the catalogue has; empty: the system's languages
  std::string error;  // one line for standard error; empty when the line is good
};

// The exit code of a command line that cannot be read.
inline constexpr int kExitUsage = 2;

// `args` without the program's name.
CommandLine ParseCommandLine(std::span<const std::string> args);
std::string UsageText();

// The language --lang asks for, read before the line is parsed so that its messages are in that
// language; empty when none is asked.
std::string AskedLanguage(std::span<const std::string> args);

}  // namespace curvata
