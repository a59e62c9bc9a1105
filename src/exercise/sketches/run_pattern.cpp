/*
 * Turns a piece's runs into a string of letters and matches that string against a small pattern by
 * backtracking, peeling one token off the pattern per call and recursing on the rest.
 */
#include "exercise/sketches/run_pattern.h"

#include <array>
#include <cstddef>

namespace curvata {
namespace {

constexpr std::array<char, 5> kLetters = {'R', 'F', 'L', 'Z', 'D'};  // in the order of Run

struct Token {
  std::string_view letters;  // any one of them
  char repeat;               // 0, '?', '*' or '+'
};

// The pattern's first token, and what follows it.
Token FirstToken(std::string_view& pattern) {
  // Needs a non-empty pattern, which RunsMatch checks before calling.
  Token token{pattern.substr(0, 1), 0};
  if (pattern.front() == '[') {
    const std::size_t close = pattern.find(']');
    token.letters = pattern.substr(1, close - 1);
    pattern.remove_prefix(close + 1);
  } else {
    pattern.remove_prefix(1);
  }
  if (!pattern.empty() && (pattern.front() == '?' || pattern.front() == '*' || pattern.front() == '+')) {
    token.repeat = pattern.front();
    pattern.remove_prefix(1);
  }
  return token;
}

}  // namespace

bool RunsMatch(std::string_view pattern, std::string_view letters) {
  // The match covers the whole string: "R" does not match "RF".
  if (pattern.empty()) return letters.empty();
  const Token token = FirstToken(pattern);
  const std::size_t least = token.repeat == 0 || token.repeat == '+' ? 1 : 0;
  const std::size_t most = token.repeat == 0 || token.repeat == '?' ? 1 : letters.size();
  std::size_t taken = 0;
  while (taken < least) {
    if (taken == letters.size() || token.letters.find(letters[taken]) == std::string_view::npos) return false;
    ++taken;
  }
  // Tries the fewest letters first, taking another only when the rest fails: for "R+F?" on "RRF",
  // one R leaves "RF", which "F?" cannot match, so it takes the second.
  for (;; ++taken) {
    if (RunsMatch(pattern, letters.substr(taken))) return true;
    if (taken == most || taken == letters.size() || token.letters.find(letters[taken]) == std::string_view::npos) return false;
  }
}

// No runs give an empty string.
std::string RunLetters(const std::vector<ReadRun>& runs) {
  std::string letters;
  for (const ReadRun& r : runs) letters += kLetters[static_cast<std::size_t>(r.run)];
  return letters;
}

}  // namespace curvata
