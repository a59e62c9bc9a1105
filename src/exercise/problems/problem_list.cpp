/*
 * Turns a teacher's text such as "1,4,7-10" into sorted problem numbers and back again. Parsing
 * takes one comma-separated item at a time and treats a single number as a range that starts and
 * ends at itself. The first bad item ends it with an error and no numbers, so a caller does not
 * get half a list.
 */
#include "exercise/problems/problem_list.h"

#include <algorithm>
#include <charconv>

#include "exercise/problems/problem_bank.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

// A problem number, or 0 when `text` is not one.
int ProblemNumber(std::string_view text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  // Anything after the digits stops the scan early and makes this no number: "7x", or the "10-12"
  // left over from "7-10-12". A value too big for int is caught through ec.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return 0;
  return n >= 1 && n <= kProblemCount ? n : 0;
}

// A teacher may write "1, 4" as readily as "1,4".
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string NotANumber(std::string_view item) {
  // Translators: {item} is what the teacher wrote; {last} is 20, the number of problems.
  return Tr(N_("'{item}' is not a problem number from 1 to {last}"),
            {{"item", item}, {"last", std::to_string(kProblemCount)}});
}

}  // namespace

ProblemList ParseProblemList(std::string_view text) {
  ProblemList list;
  std::size_t start = 0;
  // With <= an empty text, or one ending in a comma, still gets a pass in which its empty item is
  // reported. After the last item start is size + 1, which ends the loop.
  while (start <= text.size()) {
    const std::size_t comma = std::min(text.find(',', start), text.size());
    const std::string_view item = Trimmed(text.substr(start, comma - start));
    start = comma + 1;
    if (item.empty()) return {{}, std::string(Tr(N_("an empty item; write numbers and ranges such as 1,4,7-10")))};
    const std::size_t dash = item.find('-');
    const std::string_view first = Trimmed(item.substr(0, dash));
    const std::string_view last = dash == std::string_view::npos ? first : Trimmed(item.substr(dash + 1));
    if (first.empty()) return {{}, Tr(N_("{item}: a range needs its first number"), {{"item", item}})};
    if (last.empty()) return {{}, Tr(N_("{item}: a range needs its last number"), {{"item", item}})};
    const int from = ProblemNumber(first);
    const int to = ProblemNumber(last);
    if (from == 0) return {{}, NotANumber(first)};
    if (to == 0) return {{}, NotANumber(last)};
    if (to < from) return {{}, Tr(N_("the range {item} runs backwards"), {{"item", item}})};
    for (int n = from; n <= to; ++n) list.problems.push_back(n);
  }
  std::sort(list.problems.begin(), list.problems.end());
  // unique drops only equal neighbours, hence the sort before it: "4,1-4" gives 4,1,2,3,4, then
  // 1,2,3,4,4, and ends as 1,2,3,4.
  list.problems.erase(std::unique(list.problems.begin(), list.problems.end()), list.problems.end());
  return list;
}

std::string FormatProblemList(const std::vector<int>& problems) {
  std::string text;
  for (std::size_t i = 0; i < problems.size();) {
    std::size_t j = i;
    while (j + 1 < problems.size() && problems[j + 1] == problems[j] + 1) ++j;
    if (!text.empty()) text += ',';
    text += std::to_string(problems[i]);
    // A run of two gets a comma, as in 1,2, and a longer one a dash: 7, 8, 9, 10 becomes 7-10.
    if (j > i) text += (j == i + 1 ? "," : "-") + std::to_string(problems[j]);
    i = j + 1;
  }
  return text;
}

}  // namespace curvata
