/*
 * Turns a Control into its form-data name and back through one table, whose positions are the
 * enumeration's values.
 */
#include "exercise/control_names.h"

#include <array>

namespace curvata {
namespace {

// In the order of the Control enumeration.
constexpr std::array<const char*, kControlTypes> kControlNames{
    "btnContinue",   "btnTallerShorter", "picVaxis",    "btnReviewMissed", "btnNextProblem", "lblIntGRAnsCk",
    "lblGRAnsClick", "lblIntAnsClick",   "lblAnsClick", "lblNo",           "lblRight",       "lblStoryIntro",
    "lblStory",      "lblErrorMess",     "lblWhichGraph", "lblHaxis"};

}  // namespace

const char* ControlName(Control control) { return kControlNames[static_cast<std::size_t>(control)]; }

// The match is exact, case included; a name outside the table gives nullopt, so callers must test
// the result before using it.
std::optional<Control> ControlNamed(std::string_view name) {
  for (std::size_t i = 0; i < kControlNames.size(); ++i) {
    if (name == kControlNames[i]) return static_cast<Control>(i);
  }
  return std::nullopt;
}

}  // namespace curvata
