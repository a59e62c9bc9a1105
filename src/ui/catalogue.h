#pragma once
// The program's texts in the student's language. English is the source: each text is its own
// key, and a text a language has not translated shows in English. The translations come from
// the po/ catalogue, compiled into the program when it is built.
#include <span>
#include <string>
#include <string_view>

// Marks a text where it stands in a table, for the extraction into po/curvata.pot; Tr()
// translates it where it is shown.
#define N_(text) text

namespace curvata {

// The text in the chosen language.
std::string_view Tr(std::string_view english);

// A text with its named placeholders ("{number}") replaced, in the chosen language.
struct Placeholder {
  std::string_view name;
  std::string_view value;
};
std::string Tr(std::string_view english, std::initializer_list<Placeholder> values);

// The windows join a label's lines with character 13; the catalogue writes them with \n, as
// gettext's tools expect. These give a translated text with its lines joined for a label.
std::string LabelLines(std::string_view text);
std::string TrLabel(std::string_view english);
std::string TrLabel(std::string_view english, std::initializer_list<Placeholder> values);

// Chooses the first language of the list (codes such as "de", "es-MX", "pt_BR.UTF-8") that the
// catalogue has, matching by the language's own part; none of them: English. Returns the code
// chosen ("en" for English).
std::string_view ChooseLanguage(std::span<const std::string> preferred);
std::string_view ChosenLanguage();

// Whether ChooseLanguage would find the code's language ("en" included).
bool HasLanguage(std::string_view code);

// The catalogue's languages, English first: their codes and their own names.
struct LanguageName {
  std::string_view code;
  std::string_view name;
};
std::span<const LanguageName> Languages();

}  // namespace curvata
