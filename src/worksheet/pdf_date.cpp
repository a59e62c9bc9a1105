/*
 * Chooses the time a worksheet is stamped with and writes it over the date already in the PDF's
 * bytes. SheetTime picks the seconds, PdfDateDigits turns them into digits, and FixCreationDate
 * finds the key, checks the whole value and only then overwrites digits and zone in place. Each
 * replacement is as long as what it replaces, so the bytes after it stay where they are.
 */
#include "worksheet/pdf_date.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <string_view>

namespace curvata {
namespace {

constexpr std::string_view kKey = "/CreationDate (D:";
// A later second would need a five-digit year and no longer fit in kDigits.
constexpr std::int64_t kLastSecondOf9999 = 253402300799;
constexpr std::size_t kDigits = 14;
// The time zone forms the writer uses, each with the UTC form of the same length.
constexpr std::string_view kZoneForms[][2] = {{"Z", "Z"}, {"+HH'mm'", "+00'00'"}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool SameShape(std::string_view zone, std::string_view form) {
  if (zone.size() != form.size()) return false;
  for (std::size_t i = 0; i < zone.size(); ++i) {
    const bool placeholder = form[i] == 'H' || form[i] == 'm';
    // A '-' is also taken in first place, so "-05'30'" has the shape of "+HH'mm'".
    if (placeholder ? !IsDigit(zone[i]) : zone[i] != form[i] && !(i == 0 && zone[i] == '-')) return false;
  }
  return true;
}

}  // namespace

std::int64_t SheetTime(const char* sourceDateEpoch, std::int64_t now) {
  if (sourceDateEpoch != nullptr) {
    const std::string_view text(sourceDateEpoch);
    std::int64_t t = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), t);
    // The whole text must be a number in range: "12x" ends too early and "-5" is below zero, so
    // both give `now`.
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && t >= 0 && t <= kLastSecondOf9999) return t;
  }
  return now;
}

std::string PdfDateDigits(std::int64_t unixSeconds) {
  using namespace std::chrono;
  const sys_seconds t{seconds{unixSeconds}};
  // floor goes to the earlier day even before 1970, so the time of day is never negative: -1 gives
  // 23:59:59 on 31 December 1969.
  const sys_days day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{t - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02u%02u%02d%02d%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return text;
}

bool FixCreationDate(std::string& pdf, std::int64_t unixSeconds) {
  const std::size_t key = pdf.find(kKey);
  if (key == std::string::npos) return false;
  const std::size_t digits = key + kKey.size();
  const std::size_t close = pdf.find(')', digits);
  // Keeps the digit check and the zone's length below from running past the closing bracket.
  if (close == std::string::npos || close < digits + kDigits) return false;
  if (!std::all_of(pdf.begin() + static_cast<std::ptrdiff_t>(digits),
                   pdf.begin() + static_cast<std::ptrdiff_t>(digits + kDigits), IsDigit)) {
    return false;
  }
  const std::string_view zone = std::string_view(pdf).substr(digits + kDigits, close - digits - kDigits);
  const std::string date = PdfDateDigits(unixSeconds);
  // Years beyond 9999 print more digits, and writing those would shift the bytes behind them.
  if (date.size() != kDigits) return false;
  for (const auto& [form, utc] : kZoneForms) {
    if (!SameShape(zone, form)) continue;
    pdf.replace(digits, kDigits, date);
    pdf.replace(digits + kDigits, utc.size(), utc);
    return true;
  }
  return false;
}

}  // namespace curvata
