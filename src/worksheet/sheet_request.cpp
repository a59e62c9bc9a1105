#include "worksheet/sheet_request.h"

#include "exercise/problems/problem_list.h"
#include "ui/catalogue.h"

namespace curvata {

std::string RemakeOptions(const WorksheetRequest& sheet, std::uint32_t seed, Paper paper) {
  std::string text = sheet.answers ? "--answers " : "";
  if (sheet.draw) text += "--draw ";
  text += "--seed " + std::to_string(seed) + " --paper " + std::string(SpecOf(paper).name);
  text += " --problems " + FormatProblemList(sheet.problems) + " --per-page " + std::to_string(sheet.perPage);
  // The sheet is in the chosen language; English needs no option.
  if (ChosenLanguage() != "en") text += " --lang " + std::string(ChosenLanguage());
  return text;
}

}  // namespace curvata
