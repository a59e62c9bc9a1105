// The catalogue: a text in the chosen language, placeholders filled in, English where a language
// has no translation, and the language chosen from a list of preferences as systems and browsers
// give them. The pseudo-language qaa, made from the template, stands in for a translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/language_choice.h"
#include "ui/catalogue.h"

namespace curvata::testing {
namespace {

TEST(Catalogue, EnglishIsTheSourceAndTheDefault) {
  EXPECT_EQ(ChosenLanguage(), "en");
  EXPECT_EQ(Tr("Right!"), "Right!");
  EXPECT_EQ(Tr("Graph {number}", {{"number", "2"}}), "Graph 2");
  ASSERT_FALSE(Languages().empty());
  EXPECT_EQ(Languages().front().code, "en");
  EXPECT_EQ(Languages().front().name, "English");
  for (const LanguageName& language : Languages()) EXPECT_NE(language.code, "qaa") << "the pseudo-language is not offered";
}

TEST(Catalogue, ATranslatedTextWithItsPlaceholdersFilledIn) {
  const LanguageChoice pseudo({"qaa"});
  EXPECT_EQ(Tr("Right!"), "\u0154\u00ed\u011d\u0125\u0163!");  // Ŕíĝĥţ!
  EXPECT_EQ(Tr("Graph {number}", {{"number", "2"}}), "\u011c\u0155\u00e1\u01a5\u0125 2");
  EXPECT_EQ(Tr("Page {page} of {pages}", {{"page", "1"}, {"pages", "12"}}), "\u01a4\u00e1\u011d\u00e9 1 \u00f3\u0192 12");
  EXPECT_EQ(Tr("a text the catalogue lacks"), "a text the catalogue lacks");
  EXPECT_EQ(Tr(""), "");
}

TEST(Catalogue, TheFirstLanguageOfTheListThatTheCatalogueHasIsChosen) {
  const struct {
    std::vector<std::string> preferred;
    const char* chosen;
  } kCases[] = {
      {{}, "en"},
      {{"qaa"}, "qaa"},
      {{"zz", "qaa-QA"}, "qaa"},
      {{"fr_FR.UTF-8", "QAA_qa.UTF-8@euro"}, "qaa"},
      {{"en_GB", "qaa"}, "en"},
      {{"zz", "yy"}, "en"},
      {{""}, "en"},
  };
  for (const auto& c : kCases) {
    const LanguageChoice choice(c.preferred);
    EXPECT_EQ(ChosenLanguage(), c.chosen) << c.preferred.size() << " preferences";
  }
  EXPECT_EQ(ChosenLanguage(), "en");
}

}  // namespace
}  // namespace curvata::testing
