#pragma once
// Chooses a language for one test and goes back to English after it.
#include <string>
#include <vector>

#include "ui/catalogue.h"

namespace curvata::testing {

class LanguageChoice {
 public:
  explicit LanguageChoice(std::vector<std::string> preferred) { ChooseLanguage(preferred); }
  ~LanguageChoice() { ChooseLanguage({}); }
  LanguageChoice(const LanguageChoice&) = delete;
  LanguageChoice& operator=(const LanguageChoice&) = delete;
};

}  // namespace curvata::testing
