#pragma once
// The translations as the build compiles them from po/*.po (tools/catalogue/po-table).
#include <span>
#include <string_view>

namespace curvata::catalogue {

struct Entry {
  std::string_view english;
  std::string_view text;
};

struct Language {
  std::string_view code;
  std::string_view name;          // in the language itself
  std::span<const Entry> entries;  // sorted by english
  bool listed;                     // offered to students; the pseudo-language for checks is not
};

std::span<const Language> Translations();

}  // namespace curvata::catalogue
