/*
 * Turns the argument list into a CommandLine, or into an error message ready to print. One table
 * of options drives both the parser and the help text. ParseCommandLine looks each argument up
 * there, finds its value and hands it to Apply, which checks and stores it; once the loop is over,
 * it judges the combination of options and settles the run mode. AskedLanguage is a separate,
 * lenient scan that can run beforehand, so that the parser's messages already come out in the
 * language asked for.
 */
#include "program/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "exercise/problems/problem_bank.h"
#include "exercise/problems/problem_list.h"
#include "ui/catalogue.h"
#include "worksheet/paper.h"

namespace curvata {
namespace {

enum class Option : std::uint8_t { Worksheet, MakeWorksheet, Answers, Draw, Seed, Paper, Problems, PerPage, Lang, Help };

struct OptionSpec {
  Option option;
  std::string_view name;
  std::string_view value;  // empty: a switch
  std::string_view help;
};

// The rows appear in the help in this order. The value text does double duty: when it is empty the
// option refuses a value, otherwise it is shown in the help and in the message about a missing
// value.
constexpr OptionSpec kOptions[] = {
    {Option::Worksheet, "--worksheet", "FILE.pdf", N_("write a printable worksheet to FILE.pdf and exit")},
    {Option::Answers, "--answers", "", N_("add the answer key on pages of its own")},
    {Option::Draw, "--draw", "", N_("each story with blank axes to draw its graph on; the key shows the graphs")},
    {Option::Seed, "--seed", "N", N_("the problem order and the curve numbering, 0 to 4294967295 (default: a random one)")},
    {Option::Paper, "--paper", "a4|letter", N_("the paper size (default: from the locale)")},
    {Option::Problems, "--problems", "LIST", N_("only these problems, such as 1,4,7-10 (default: all twenty)")},
    {Option::PerPage, "--per-page", "2|4", N_("problems on a page (default: 4)")},
    {Option::MakeWorksheet, "--make-worksheet", "", N_("ask for a file name, then write a worksheet with its answer key")},
    {Option::Lang, "--lang", "CODE", N_("the program's language, such as es or de (default: the system's)")},
    {Option::Help, "--help", "", N_("show this help and exit")},
};

const OptionSpec* FindOption(std::string_view name) {
  // The match is exact: an abbreviation such as --work is not found.
  const auto* it = std::find_if(std::begin(kOptions), std::end(kOptions),
                                [&](const OptionSpec& o) { return o.name == name; });
  return it == std::end(kOptions) ? nullptr : it;
}

// "en, de, es": the languages a student may choose.
std::string LanguageList() {
  std::string list;
  for (const LanguageName& language : Languages()) list += (list.empty() ? "" : ", ") + std::string(language.code);
  return list;
}

std::optional<std::uint32_t> ReadSeed(std::string_view text) {
  // Read into 64 bits so that a number just over the limit, such as 4294967296, is parsed and then
  // refused by the range check instead of wrapping to 0. An unsigned from_chars accepts no sign or
  // leading space, and the check on end refuses trailing text, as in 12x.
  std::uint64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return static_cast<std::uint32_t>(n);
}

std::optional<Paper> ReadPaper(std::string_view text) {
  std::string lower(text);
  // Lower-casing lets A4 match a4. The unsigned char parameter matters, since tolower is undefined
  // for negative char values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const PaperSpec& spec : kPapers) {
    if (spec.name == lower) return spec.paper;
  }
  return std::nullopt;
}

// Stores one option's value; returns why it cannot, or "".
std::string Apply(Option option, std::string_view value, CommandLine& line) {
  WorksheetRequest& sheet = line.sheet;
  switch (option) {
    case Option::Worksheet:
      sheet.path = value;
      return "";
    case Option::Answers: sheet.answers = true; return "";
    case Option::Draw: sheet.draw = true; return "";
    case Option::MakeWorksheet: return "";
    case Option::Help: return "";
    case Option::Lang:
      line.language = value;
      return HasLanguage(value) ? ""
                                : Tr(N_("'{value}' is not a language of Curvata, which speaks {languages}"),
                                     {{"value", value}, {"languages", LanguageList()}});
    case Option::Seed:
      sheet.seed = ReadSeed(value);
      return sheet.seed ? "" : Tr(N_("'{value}' is not a whole number from 0 to 4294967295"), {{"value", value}});
    case Option::Paper:
      sheet.paper = ReadPaper(value);
      return sheet.paper ? "" : Tr(N_("'{value}' is not a paper size; write a4 or letter"), {{"value", value}});
    case Option::Problems: {
      ProblemList list = ParseProblemList(value);
      // The list is moved in even when there is an error; the caller then drops the whole line, so
      // a partial list never gets out.
      sheet.problems = std::move(list.problems);
      return list.error;
    }
    case Option::PerPage:
      if (value == "2" || value == "4") {
        // The test above admits one digit, 2 or 4, so subtracting '0' gives the number itself.
        sheet.perPage = value[0] - '0';
        return "";
      }
      return Tr(N_("'{value}' is not 2 or 4"), {{"value", value}});
  }
  return "";
}

CommandLine Failed(std::string message) {
  // Starts from a fresh CommandLine, so nothing stored before the failure reaches the caller.
  CommandLine line;
  line.error = "curvata: " + std::move(message);
  return line;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
  CommandLine line;
  std::vector<Option> given;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const std::size_t equals = arg.find('=');
    // Without an equals sign find gives npos, and substr then takes the whole argument. For
    // --seed=7 the name is --seed and the value below is 7.
    const std::string_view name = arg.substr(0, equals);
    const OptionSpec* spec = arg.starts_with("--") ? FindOption(name) : nullptr;
    if (spec == nullptr) {
      return Failed(Tr(arg.starts_with("-") ? N_("unknown option '{argument}'; curvata --help lists the options")
                                            : N_("unexpected argument '{argument}'; curvata --help lists the options"),
                       {{"argument", arg}}));
    }
    // Compares options, not spellings, so --seed 1 --seed=2 is refused as well.
    if (std::find(given.begin(), given.end(), spec->option) != given.end()) {
      return Failed(Tr(N_("{option} is given twice"), {{"option", name}}));
    }
    given.push_back(spec->option);
    std::string_view value;
    if (spec->value.empty()) {
      if (equals != std::string_view::npos) return Failed(Tr(N_("{option} takes no value"), {{"option", name}}));
    } else if (equals != std::string_view::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
      // The next argument is used up as the value unless it starts with two dashes. So --seed -1
      // reaches ReadSeed and is refused there, while a file name starting with two dashes has to
      // be written after an equals sign.
      value = args[++i];
    } else {
      return Failed(Tr(N_("{option} needs a value: {value}"), {{"option", name}, {"value", spec->value}}));
    }
    if (std::string why = Apply(spec->option, value, line); !why.empty()) {
      // Translators: {option} is the option, {reason} why its value cannot be used.
      return Failed(Tr(N_("{option}: {reason}"), {{"option", name}, {"reason", why}}));
    }
  }
  const auto has = [&](Option o) { return std::find(given.begin(), given.end(), o) != given.end(); };
  // Help wins over the combination checks below, but an argument that failed in the loop has
  // already returned its error.
  if (has(Option::Help)) {
    line.mode = RunMode::Help;
    return line;
  }
  if (has(Option::Worksheet) && has(Option::MakeWorksheet)) {
    return Failed(std::string(Tr(N_("--worksheet and --make-worksheet do not go together"))));
  }
  // Catches --worksheet= with nothing after it, which Apply stores without complaint.
  if (has(Option::Worksheet) && line.sheet.path.empty()) return Failed(std::string(Tr(N_("--worksheet needs a file name"))));
  if (has(Option::MakeWorksheet)) {
    line.mode = RunMode::MakeWorksheet;
    line.sheet.answers = true;
  } else if (has(Option::Worksheet)) {
    line.mode = RunMode::Worksheet;
  } else if (std::any_of(given.begin(), given.end(), [](Option o) { return o != Option::Lang && o != Option::Problems; })) {
    // Without a worksheet option, just --lang and --problems have a use; --seed 7 alone ends here
    // instead of opening the lessons with the seed ignored.
    return Failed(std::string(Tr(N_("these options make a worksheet; add --worksheet FILE.pdf"))));
  } else {
    // Copied before the list is filled in below, so an empty practice list still tells the caller
    // that no problems were chosen.
    line.practice = line.sheet.problems;
  }
  if (line.sheet.problems.empty()) {
    // No choice means all of them: the list becomes 1, 2 and so on up to kProblemCount.
    line.sheet.problems.resize(kProblemCount);
    std::iota(line.sheet.problems.begin(), line.sheet.problems.end(), 1);
  }
  return line;
}

std::string AskedLanguage(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    // The first --lang found wins, in either spelling, and 7 is the length of "--lang=". The code
    // is not checked here; Apply does that during the real parse. A --lang at the very end yields
    // an empty string, like no --lang at all.
    if (args[i].starts_with("--lang=")) return args[i].substr(7);
    if (args[i] == "--lang" && i + 1 < args.size()) return args[i + 1];
  }
  return "";
}

std::string UsageText() {
  std::string text(Tr(N_("Usage: curvata                       open the lessons\n"
                           "       curvata --problems LIST       practise only these problems\n"
                           "       curvata --worksheet FILE.pdf [options]\n"
                           "       curvata --make-worksheet [options]\n"
                           "\n"
                           "Options:\n")));
  for (const OptionSpec& o : kOptions) {
    std::string left = "  " + std::string(o.name);
    if (!o.value.empty()) left += " " + std::string(o.value);
    // Pads the left column to 30 characters, or to two more than its text if that is longer, so a
    // gap always remains. "  --seed N" has 10 characters and gets 20 spaces.
    left.resize(std::max<std::size_t>(left.size() + 2, 30), ' ');
    text += left + std::string(Tr(o.help)) + "\n";
  }
  text += Tr(N_("\nThe same options and seed make the same worksheet; the seed is printed on the answer key.\n"
                "With SOURCE_DATE_EPOCH set, they make the same file, byte for byte.\n"
                "Problems are numbered 1 to 20 as in the answer key.\n"));
  return text;
}

}  // namespace curvata
