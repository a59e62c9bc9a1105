// Without --paper, a worksheet is printed on the paper of the teacher's locale.
#include "worksheet/default_paper.h"

#include <gtest/gtest.h>

namespace curvata {
namespace {

TEST(DefaultPaper, FollowsThePaperOfTheLocalesCountry) {
  const struct {
    PaperLocale locale;
    Paper paper;
  } kCases[] = {
      {{0, "", "", "en_US.UTF-8"}, Paper::Letter},
      {{0, "", "", "en_CA.UTF-8"}, Paper::Letter},
      {{0, "", "", "fr_CA.UTF-8"}, Paper::Letter},
      {{0, "", "", "es_MX.UTF-8"}, Paper::Letter},
      {{0, "", "", "es_CO"}, Paper::Letter},
      {{0, "", "", "en_PH.UTF-8"}, Paper::Letter},
      {{0, "", "", "en_GB.UTF-8"}, Paper::A4},
      {{0, "", "", "es_ES.UTF-8@euro"}, Paper::A4},
      {{0, "", "", "de_DE.UTF-8"}, Paper::A4},
      {{0, "", "", "C.UTF-8"}, Paper::A4},
      {{0, "", "", ""}, Paper::A4},
      // LC_PAPER names the paper; LC_ALL overrides both.
      {{0, "", "en_US.UTF-8", "en_GB.UTF-8"}, Paper::Letter},
      {{0, "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, Paper::A4},
      // The C library's own data for the locale decides where it has any.
      {{279, "", "", "en_GB.UTF-8"}, Paper::Letter},
      {{297, "", "en_US.UTF-8", ""}, Paper::A4},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DefaultPaper(c.locale), c.paper) << c.locale.lcAll << " | " << c.locale.lcPaper << " | " << c.locale.lang
                                               << " | " << c.locale.localeHeightMm;
  }
}

}  // namespace
}  // namespace curvata
