// Every text the exercise window shows comes from the catalogue: under the pseudo-language,
// whose every letter is accented, random sessions through the introduction and the practice
// never show an unaccented letter in a visible control, the caption, the graph's name or a
// number's description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/view/control_names.h"
#include "support/exercise_session.h"
#include "support/language_choice.h"
#include "support/layout_name.h"
#include "support/recording_surface.h"
#include "support/test_screens.h"
#include "ui/seeded_random.h"

namespace curvata::testing {
namespace {

bool HasPlainLetter(const std::string& text) {
  for (const char c : text) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  }
  return false;
}

// The texts not from the catalogue that the window shows now.
std::vector<std::string> PlainTexts(const ExerciseWindow& window) {
  std::vector<std::string> plain;
  const auto check = [&](const std::string& where, const std::string& text) {
    if (HasPlainLetter(text)) plain.push_back(where + ": " + text);
  };
  check("caption", window.View().caption);
  check("graph name", window.GraphName());
  check("graph description", window.View().graphDescription);
  for (const ControlSpec& row : ControlTable()) {
    const auto& shown = window.View()(row.control, row.index);
    const std::string name = std::string(ControlName(row.control)) + "(" + std::to_string(row.index) + ")";
    if (shown.visible) check(name, shown.text);
    check(name + " description", shown.description);
  }
  return plain;
}

class PseudoLanguage : public ::testing::TestWithParam<Layout> {};

TEST_P(PseudoLanguage, EveryTextShownComesFromTheCatalogue) {
  const LanguageChoice pseudo({"qaa"});
  bool reachedClosing = false;
  for (std::uint64_t seed = 1; seed <= 40 && !HasFailure(); ++seed) {
    SeededChoices choices(seed);
    SeededRandomSource random(seed);
    ExerciseWindow window(GetParam(), DrawingUnitTwipsX(GetParam(), kLargeScreen), DrawingUnitTwipsY(GetParam(), kLargeScreen),
                          random);
    RecordingSurface surface;
    RecordingCaptionBox vaxis;
    for (int step = 1; step <= 600; ++step) {
      const SessionEvent e = ChooseEvent(choices, window);
      Apply(e, window, surface, vaxis);
      const std::vector<std::string> plain = PlainTexts(window);
      ASSERT_TRUE(plain.empty()) << "seed " << seed << ", event " << step << " " << Describe(e) << ": " << plain.front();
      reachedClosing |= window.View()(Control::lblErrorMess).text.starts_with("\u00c7");  // Çóñĝŕáţúĺáţíóñš!
    }
  }
  EXPECT_TRUE(reachedClosing) << "no session reached the closing message";
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, PseudoLanguage, ::testing::Values(Layout::Large, Layout::Small),
                         [](const ::testing::TestParamInfo<Layout>& p) { return std::string(Name(p.param)); });

}  // namespace
}  // namespace curvata::testing
