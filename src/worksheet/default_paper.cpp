/*
 * Picks Letter or A4 from the paper height when one is known, else from the country code in the
 * first locale name that is not empty.
 */
#include "worksheet/default_paper.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace curvata {
namespace {

// The countries whose locales print on Letter, as the C library's locale data has them.
constexpr std::array<std::string_view, 14> kLetterCountries = {"BO", "CA", "CL", "CO", "CR", "GT", "MX",
                                                               "NI", "PA", "PH", "PR", "SV", "US", "VE"};
constexpr int kLetterHeightMm = 279;
constexpr int kA4HeightMm = 297;

// "es_MX.UTF-8@euro" names MX.
std::string_view CountryOf(std::string_view locale) {
  const std::size_t underscore = locale.find('_');
  // A name such as "C" has no country; the empty result matches no Letter entry and ends as A4.
  if (underscore == std::string_view::npos) return {};
  const std::string_view rest = locale.substr(underscore + 1);
  return rest.substr(0, rest.find_first_of(".@"));
}

}  // namespace

Paper DefaultPaper(const PaperLocale& locale) {
  if (locale.localeHeightMm > 0) {
    // The nearer height wins; a tie, as at 288 (9 from both), goes to A4.
    return std::abs(locale.localeHeightMm - kLetterHeightMm) < std::abs(locale.localeHeightMm - kA4HeightMm)
               ? Paper::Letter
               : Paper::A4;
  }
  // The first name set decides alone: "C" in lcAll gives A4 even when lang is "en_US".
  const std::string_view name = !locale.lcAll.empty() ? locale.lcAll : !locale.lcPaper.empty() ? locale.lcPaper : locale.lang;
  const std::string_view country = CountryOf(name);
  return std::find(kLetterCountries.begin(), kLetterCountries.end(), country) != kLetterCountries.end() ? Paper::Letter
                                                                                                          : Paper::A4;
}

}  // namespace curvata
