/*
 * Looks up the program's English texts in the chosen language's table and falls back to the
 * English text itself. ChooseLanguage sets one pointer shared by the whole process, and Tr reads
 * it at each call, so a text fetched earlier keeps its old language. The TrLabel functions add the
 * label's line ends to what Tr returns.
 */
#include "ui/catalogue.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "ui/catalogue_table.h"

namespace curvata {
namespace {

// Null stands for English, which needs no table.
const catalogue::Language* chosen = nullptr;

// "pt_BR.UTF-8", "es-MX" and "de" name the languages pt, es and de.
std::string_view LanguagePart(std::string_view code) { return code.substr(0, code.find_first_of("-_.@")); }

std::string Lower(std::string_view text) {
  std::string lower(text);
  // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
  // above 127 can be in a plain char.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

std::string_view Tr(std::string_view english) {
  if (chosen == nullptr || english.empty()) return english;
  const auto entries = chosen->entries;
  // The binary search relies on the entries being sorted by their English text.
  const auto at = std::lower_bound(entries.begin(), entries.end(), english,
                                   [](const catalogue::Entry& e, std::string_view key) { return e.english < key; });
  return at != entries.end() && at->english == english && !at->text.empty() ? at->text : english;
}

std::string Tr(std::string_view english, std::initializer_list<Placeholder> values) {
  std::string text(Tr(english));
  for (const Placeholder& p : values) {
    const std::string mark = "{" + std::string(p.name) + "}";
    // The search goes on behind the inserted value, so a value that contains its own mark cannot
    // loop forever. With "{n} of {n}" and the value 12, the first replacement gives "12 of {n}"
    // and the search resumes at 2 and finds the next mark at 6.
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + p.value.size())) {
      text.replace(at, mark.size(), p.value);
    }
  }
  return text;
}

std::string LabelLines(std::string_view text) {
  std::string lines(text);
  std::replace(lines.begin(), lines.end(), '\n', '\r');
  return lines;
}

std::string TrLabel(std::string_view english) { return LabelLines(Tr(english)); }

std::string TrLabel(std::string_view english, std::initializer_list<Placeholder> values) {
  return LabelLines(Tr(english, values));
}

std::string_view ChooseLanguage(std::span<const std::string> preferred) {
  chosen = nullptr;
  for (const std::string& code : preferred) {
    const std::string wanted = Lower(LanguagePart(code));
    // English ends the search, since it has no table to be found in: "en-US" before "de" gives
    // English, not German.
    if (wanted == "en") break;
    for (const catalogue::Language& language : catalogue::Translations()) {
      if (language.code == wanted) {
        chosen = &language;
        return language.code;
      }
    }
  }
  return "en";
}

bool HasLanguage(std::string_view code) {
  const std::string wanted = Lower(LanguagePart(code));
  if (wanted == "en") return true;
  return std::any_of(catalogue::Translations().begin(), catalogue::Translations().end(),
                     [&](const catalogue::Language& language) { return language.code == wanted; });
}

std::string_view ChosenLanguage() { return chosen != nullptr ? chosen->code : "en"; }

std::span<const LanguageName> Languages() {
  static const std::vector<LanguageName> names = [] {
    std::vector<LanguageName> list{{"en", "English"}};
    for (const catalogue::Language& language : catalogue::Translations()) {
      // An unlisted language is left out here, yet ChooseLanguage and HasLanguage still accept its
      // code.
      if (language.listed) list.push_back({language.code, language.name});
    }
    return list;
  }();
  return names;
}

}  // namespace curvata
