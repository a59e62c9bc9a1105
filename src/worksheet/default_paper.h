#pragma once
// The paper a worksheet is printed on when the command line names none.
#include <string_view>

#include "worksheet/paper.h"

namespace curvata {

struct PaperLocale {
  int localeHeightMm = 0;  // the C library's paper height for LC_PAPER; 0 where it has none
  // The environment's locale names; empty when unset.
  std::string_view lcAll;
  std::string_view lcPaper;
  std::string_view lang;
};

// The locale's paper data where the C library has it, else the paper of the country the locale
// names (LC_ALL, then LC_PAPER, then LANG): Letter in the Americas' Letter countries and the
// Philippines, A4 elsewhere.
Paper DefaultPaper(const PaperLocale& locale);

}  // namespace curvata
