/*
 * Feeds argument lists to ParseCommandLine and compares the returned mode, options and error text
 * with exact expected values. The arguments are given without a program name. A good line leaves
 * error empty and fills in the mode with the practice list or the sheet; a bad one is judged by
 * its message alone. AskedLanguage is checked apart from the full parse, and RemakeOptions is
 * checked by feeding its output back through the parser. The last tests switch the language first,
 * because the messages and the remake options depend on the language in force when they are made.
 */
#include "program/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/language_choice.h"
#include "support/po_file.h"
#include "ui/catalogue.h"
#include "worksheet/sheet_request.h"

namespace curvata {
namespace {

CommandLine Parse(std::vector<std::string> args) { return ParseCommandLine(args); }

// The list a worksheet gets when no problems are named: 1 to 20 in ascending order, the same
// bounds the messages for a bad problem number quote.
std::vector<int> AllProblems() {
  std::vector<int> all;
  for (int n = 1; n <= 20; ++n) all.push_back(n);
  return all;
}

TEST(CommandLine, NoArgumentOpensTheWindows) {
  const CommandLine line = Parse({});
  EXPECT_EQ(line.mode, RunMode::Windows);
  EXPECT_EQ(line.error, "");
}

TEST(CommandLine, ProblemsAloneOpenThePracticeOnThem) {
  const CommandLine line = Parse({"--problems", "9-7,1"});
  // The list is checked by the same rules with or without a worksheet, so a bad range is reported
  // here and no window mode is expected.
  EXPECT_EQ(line.error, "curvata: --problems: the range 9-7 runs backwards") << "a worksheet's messages";
  // Three ways to write one set. In the first, 8 comes before the range 1-3, yet the result is 1,
  // 2, 3, 8: ranges are expanded and the numbers sorted, whatever the order typed.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--problems", "8,1-3"}, {"--problems=1-3,8"}, {"--lang", "es", "--problems", "1,2,3,8"}}) {
    const CommandLine practice = Parse(args);
    EXPECT_EQ(practice.error, "");
    EXPECT_EQ(practice.mode, RunMode::Windows);
    EXPECT_EQ(practice.practice, (std::vector<int>{1, 2, 3, 8}));
  }
  EXPECT_TRUE(Parse({}).practice.empty()) << "no set: the welcome";
  EXPECT_TRUE(Parse({"--worksheet", "a.pdf", "--problems", "1-8"}).practice.empty()) << "a sheet opens no practice";
  // A list of problems alone is enough for practice, but a seed has a meaning for a sheet alone,
  // so adding one without a file turns the line into an error.
  EXPECT_EQ(Parse({"--problems", "1-8", "--seed", "4"}).error,
            "curvata: these options make a worksheet; add --worksheet FILE.pdf");
}

TEST(CommandLine, WorksheetOptionsInBothSpellings) {
  // Both lines must give the same request. The second turns the option order round, joins values
  // with an equals sign, writes Letter with a capital and lists the problems backwards; 7-10,4,1
  // still comes out as 1, 4, 7, 8, 9, 10. The seed 4294967295 is the largest one accepted, so it
  // would show a parser that reads into a signed or narrower number.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--worksheet", "out.pdf", "--answers", "--draw", "--seed", "4294967295", "--paper",
                                 "letter", "--problems", "1,4,7-10", "--per-page", "2"},
        std::vector<std::string>{"--per-page=2", "--problems=7-10,4,1", "--paper=Letter", "--seed=4294967295",
                                 "--draw", "--answers", "--worksheet=out.pdf"}}) {
    const CommandLine line = Parse(args);
    // Stops at the first line that fails to parse, since the field checks below would add nothing
    // but noise. The first argument tells which of the two spellings it was.
    ASSERT_EQ(line.error, "") << args[0];
    EXPECT_EQ(line.mode, RunMode::Worksheet);
    EXPECT_EQ(line.sheet.path, "out.pdf");
    EXPECT_TRUE(line.sheet.answers);
    EXPECT_TRUE(line.sheet.draw);
    EXPECT_EQ(line.sheet.seed, 4294967295u);
    EXPECT_EQ(line.sheet.paper, Paper::Letter);
    EXPECT_EQ(line.sheet.problems, (std::vector<int>{1, 4, 7, 8, 9, 10}));
    EXPECT_EQ(line.sheet.perPage, 2);
  }
}

TEST(CommandLine, DefaultsLeaveSeedAndPaperToTheRunAndTakeEveryProblem) {
  const CommandLine line = Parse({"--worksheet", "out.pdf"});
  EXPECT_EQ(line.mode, RunMode::Worksheet);
  EXPECT_FALSE(line.sheet.answers);
  EXPECT_FALSE(line.sheet.draw) << "the pages that ask which graph";
  // Seed and paper stay unset instead of getting a default value, so that later code can tell a
  // choice left open from one that was made; a seed of 0 is a valid choice.
  EXPECT_FALSE(line.sheet.seed.has_value());
  EXPECT_FALSE(line.sheet.paper.has_value());
  EXPECT_EQ(line.sheet.problems, AllProblems());
  EXPECT_EQ(line.sheet.perPage, 4);
}

TEST(CommandLine, MakeWorksheetAlwaysAddsTheKeyAndHelpWinsOverEverything) {
  const CommandLine make = Parse({"--make-worksheet", "--seed", "7", "--draw"});
  EXPECT_EQ(make.mode, RunMode::MakeWorksheet);
  // The key is on although --answers was not given. The seed and the draw option are still taken
  // from the line.
  EXPECT_TRUE(make.sheet.answers);
  EXPECT_TRUE(make.sheet.draw) << "the dialog starts on draw pages";
  EXPECT_EQ(make.sheet.seed, 7u);
  // A complete worksheet request comes before --help here, and help is still the result.
  EXPECT_EQ(Parse({"--worksheet", "a.pdf", "--help"}).mode, RunMode::Help);
  const std::string usage = UsageText();
  for (const char* option : {"--worksheet FILE.pdf", "--answers", "--draw", "--seed N", "--paper a4|letter", "--problems LIST",
                             "--per-page 2|4", "--make-worksheet", "--help"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

// One row of the table below: the arguments and the whole message expected, prefix included. A
// change of wording in the parser needs the same change here.
struct BadLine {
  std::vector<std::string> args;
  const char* error;
};

TEST(CommandLine, EachBadLineGetsOneLineSayingWhatIsWrong) {
  // Neighbouring rows mark the borders between rules. After --worksheet, the word --answers counts
  // as the next option, so the value is missing, while -1 after --seed is taken as the value and
  // refused as a number. An empty value after the equals sign has a message of its own. In a list,
  // blanks around an item are dropped, so ' -3' is reported as -3 and '1, ' ends in an empty item,
  // but a blank inside '1 2' stays and spoils the number.
  const BadLine cases[] = {
      {{"--worksheets", "a.pdf"}, "curvata: unknown option '--worksheets'; curvata --help lists the options"},
      {{"-w"}, "curvata: unknown option '-w'; curvata --help lists the options"},
      {{"a.pdf"}, "curvata: unexpected argument 'a.pdf'; curvata --help lists the options"},
      {{"--worksheet"}, "curvata: --worksheet needs a value: FILE.pdf"},
      {{"--worksheet", "--answers"}, "curvata: --worksheet needs a value: FILE.pdf"},
      {{"--worksheet="}, "curvata: --worksheet needs a file name"},
      {{"--worksheet", "a.pdf", "--seed", "4294967296"},
       "curvata: --seed: '4294967296' is not a whole number from 0 to 4294967295"},
      {{"--worksheet", "a.pdf", "--seed", "-1"}, "curvata: --seed: '-1' is not a whole number from 0 to 4294967295"},
      {{"--worksheet", "a.pdf", "--seed", "12x"}, "curvata: --seed: '12x' is not a whole number from 0 to 4294967295"},
      {{"--worksheet", "a.pdf", "--paper", "a5"}, "curvata: --paper: 'a5' is not a paper size; write a4 or letter"},
      {{"--worksheet", "a.pdf", "--per-page", "3"}, "curvata: --per-page: '3' is not 2 or 4"},
      {{"--worksheet", "a.pdf", "--problems", "0"}, "curvata: --problems: '0' is not a problem number from 1 to 20"},
      {{"--worksheet", "a.pdf", "--problems", "3,21"},
       "curvata: --problems: '21' is not a problem number from 1 to 20"},
      {{"--worksheet", "a.pdf", "--problems", "1,,4"},
       "curvata: --problems: an empty item; write numbers and ranges such as 1,4,7-10"},
      {{"--worksheet", "a.pdf", "--problems", "4,"},
       "curvata: --problems: an empty item; write numbers and ranges such as 1,4,7-10"},
      {{"--worksheet", "a.pdf", "--problems", "9-7"}, "curvata: --problems: the range 9-7 runs backwards"},
      {{"--worksheet", "a.pdf", "--problems", "2-"}, "curvata: --problems: 2-: a range needs its last number"},
      {{"--worksheet", "a.pdf", "--problems", " -3"}, "curvata: --problems: -3: a range needs its first number"},
      {{"--worksheet", "a.pdf", "--problems", "1, "},
       "curvata: --problems: an empty item; write numbers and ranges such as 1,4,7-10"},
      {{"--worksheet", "a.pdf", "--problems", "1 2"}, "curvata: --problems: '1 2' is not a problem number from 1 to 20"},
      {{"--worksheet", "a.pdf", "--answers=yes"}, "curvata: --answers takes no value"},
      {{"--worksheet", "a.pdf", "--draw=1"}, "curvata: --draw takes no value"},
      {{"--draw", "--problems", "1-4"}, "curvata: these options make a worksheet; add --worksheet FILE.pdf"},
      {{"--worksheet", "a.pdf", "--seed", "1", "--seed", "2"}, "curvata: --seed is given twice"},
      {{"--worksheet", "a.pdf", "--make-worksheet"}, "curvata: --worksheet and --make-worksheet do not go together"},
      {{"--seed", "5"}, "curvata: these options make a worksheet; add --worksheet FILE.pdf"},
      {{"--problems", "3,21"}, "curvata: --problems: '21' is not a problem number from 1 to 20"},
      {{"--problems"}, "curvata: --problems needs a value: LIST"},
      {{"--problems", "1-3", "--problems", "4"}, "curvata: --problems is given twice"},
      {{"--lang"}, "curvata: --lang needs a value: CODE"},
      {{"--lang", "de", "--seed", "5"}, "curvata: these options make a worksheet; add --worksheet FILE.pdf"},
  };
  for (const BadLine& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    // The last argument labels a failure, so every row needs at least one argument; calling back
    // on an empty vector is undefined.
    EXPECT_EQ(line.error, c.error) << c.args.back();
  }
}

TEST(CommandLine, TheLanguageIsAskedForTheWindowsOrTheWorksheetAndReadBeforeTheRest) {
  EXPECT_EQ(Parse({"--lang", "de"}).mode, RunMode::Windows);
  EXPECT_EQ(Parse({"--lang", "de"}).language, "de");
  EXPECT_EQ(Parse({"--lang", "de"}).error, "");
  const CommandLine sheet = Parse({"--worksheet", "a.pdf", "--lang=de-AT", "--answers"});
  EXPECT_EQ(sheet.mode, RunMode::Worksheet);
  EXPECT_EQ(sheet.language, "de-AT");
  // Capitals, an underscore and an encoding suffix, as locale names have them, are accepted.
  EXPECT_EQ(Parse({"--lang", "EN_gb.UTF-8"}).error, "");
  const std::string unknown = Parse({"--lang", "xx"}).error;
  EXPECT_TRUE(unknown.starts_with("curvata: --lang: 'xx' is not a language of Curvata, which speaks en")) << unknown;
  // The message must name the code of every language in the catalogue, so it has to grow with that
  // list.
  for (const LanguageName& language : Languages()) EXPECT_NE(unknown.find(std::string(language.code)), std::string::npos);

  // AskedLanguage picks out the language without judging the rest of the line. The third list has
  // --answers with no worksheet, and its language is still found; that lets a complaint about the
  // line appear in the language asked for. With no --lang, or one without a value, the result is
  // empty.
  const std::vector<std::string> kAsked[] = {{"--worksheet", "a.pdf", "--lang", "es"}, {"--lang=es"}, {"--answers", "--lang", "es"}};
  for (const std::vector<std::string>& args : kAsked) EXPECT_EQ(AskedLanguage(args), "es");
  EXPECT_EQ(AskedLanguage(std::vector<std::string>{"--worksheet", "a.pdf"}), "");
  EXPECT_EQ(AskedLanguage(std::vector<std::string>{"--lang"}), "");
}

TEST(CommandLine, TheRemakeOptionsReadBackAsTheSameSheet) {
  for (const bool draw : {false, true}) {
    WorksheetRequest sheet;
    sheet.path = "x.pdf";
    sheet.answers = true;
    sheet.draw = draw;
    // Chosen to show how lists are shortened: 1, 2, 3 becomes 1-3, while the pair 7, 8 stays as
    // two numbers.
    sheet.problems = {1, 2, 3, 5, 7, 8, 20};
    sheet.perPage = 2;
    const std::string options = RemakeOptions(sheet, 123456, Paper::Letter);
    EXPECT_EQ(options, std::string(draw ? "--answers --draw" : "--answers") +
                           " --seed 123456 --paper letter --problems 1-3,5,7,8,20 --per-page 2");
    // The options leave out the file, so it is put in front by hand; without it the parser would
    // refuse the seed and the paper.
    std::vector<std::string> args = {"--worksheet", "x.pdf"};
    for (std::size_t start = 0; start < options.size();) {
      // Splits at single blanks. At the last word find returns npos, which min cuts to the length
      // of the text; start then becomes one past that length and the loop ends. This works because
      // no value in the options contains a blank.
      const std::size_t blank = std::min(options.find(' ', start), options.size());
      args.push_back(options.substr(start, blank - start));
      start = blank + 1;
    }
    const CommandLine line = ParseCommandLine(args);
    ASSERT_EQ(line.error, "");
    EXPECT_TRUE(line.sheet.answers);
    EXPECT_EQ(line.sheet.draw, draw);
    EXPECT_EQ(line.sheet.seed, 123456u);
    EXPECT_EQ(line.sheet.paper, Paper::Letter);
    EXPECT_EQ(line.sheet.problems, sheet.problems);
    EXPECT_EQ(line.sheet.perPage, 2);
  }
}

// The help and the messages in the chosen language, from its file.
TEST(CommandLine, HelpsAndSaysWhatIsWrongInTheChosenLanguage) {
  const testing::LanguageChoice german({"de"});
  const testing::PoFile de("de");
  const std::string help = UsageText();
  for (const char* line : {"show this help and exit", "add the answer key on pages of its own",
                           "problems on a page (default: 4)"}) {
    // An empty translation has to be ruled out first: searching for an empty string succeeds at
    // position 0, so the next check would pass without proving anything.
    ASSERT_FALSE(de(line).empty()) << line;
    EXPECT_NE(help.find(de(line)), std::string::npos) << line;
  }
  EXPECT_EQ(Parse({"--seed", "5"}).error, "curvata: " + de("these options make a worksheet; add --worksheet FILE.pdf"));
  // The message is built from two translated templates, the reason first and then the frame around
  // it. In English the result reads --per-page: '3' is not 2 or 4.
  EXPECT_EQ(Parse({"--worksheet", "a.pdf", "--per-page", "3"}).error,
            "curvata: " + de("{option}: {reason}", {{"option", "--per-page"}, {"reason", de("'{value}' is not 2 or 4", {{"value", "3"}})}}));
  EXPECT_EQ(Parse({"--worksheet", "a.pdf", "--problems", "9-7"}).error,
            "curvata: " + de("{option}: {reason}", {{"option", "--problems"}, {"reason", de("the range {item} runs backwards", {{"item", "9-7"}})}}));
}

TEST(CommandLine, TheRemakeOptionsOfASheetInAnotherLanguageAskForIt) {
  WorksheetRequest sheet;
  sheet.problems = {4};
  const testing::LanguageChoice german({"de"});
  const std::string options = RemakeOptions(sheet, 7, Paper::A4);
  // The language comes last, and it is absent from the English options in the test above. The
  // sheet sets nothing but its problems, so 4 to a page is the default and no --answers appears.
  EXPECT_EQ(options, "--seed 7 --paper a4 --problems 4 --per-page 4 --lang de");
  EXPECT_EQ(AskedLanguage(std::vector<std::string>{"--seed", "7", "--lang", "de"}), "de");
}

}  // namespace
}  // namespace curvata
