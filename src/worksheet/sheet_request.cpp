#include "worksheet/sheet_request.h"

#include "worksheet/problem_list.h"

namespace curvata {

std::string RemakeOptions(const WorksheetRequest& sheet, std::uint32_t seed, Paper paper) {
  std::string text = sheet.answers ? "--answers " : "";
  text += "--seed " + std::to_string(seed) + " --paper " + std::string(SpecOf(paper).name);
  text += " --problems " + FormatProblemList(sheet.problems) + " --per-page " + std::to_string(sheet.perPage);
  return text;
}

}  // namespace curvata
