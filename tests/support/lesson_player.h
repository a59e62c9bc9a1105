#pragma once
// Plays an exercise window through the introduction by a script of inputs:
// T "Taller", S "Shorter", C a click on Continue, E Enter, 1 to 3 that key.
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "exercise/view/control_names.h"
#include "exercise/window/exercise_window.h"
#include "support/recording_surface.h"
#include "support/window_snapshot.h"

namespace curvata::testing {

// Where a label's top-left corner sits, in drawing units.
struct Spot {
  int index;
  double x;
  double y;
};

struct LayoutFigures {
  Layout layout;
  double unitTwipsX;
  double unitTwipsY;
  float originX;
  float originY;
  Spot heightLabels[3];  // lblGRAnsClick on the three height graphs
  Spot partLabels[3];    // lblIntGRAnsCk on the speed graph's parts
};

inline const LayoutFigures kLayouts[] = {
    {Layout::Large, 15.0, 15.0, 96, 386,
     {{1, 121, 50}, {2, 121, 319.5}, {3, 121, 186.5}},
     {{1, 176, 281}, {2, 391, 351}, {3, 596, 281}}},
    {Layout::Small, kSmallUnitTwipsX, kSmallUnitTwipsY, 136, 354,
     {{1, 161, 18}, {2, 161, 287.5}, {3, 161, 154.5}},
     {{1, 216, 249}, {2, 431, 319}, {3, 636, 249}}},
};

inline void PrintTo(const LayoutFigures& f, std::ostream* os) {
  *os << (f.layout == Layout::Large ? "large layout" : "small layout");
}

inline std::string LayoutName(const ::testing::TestParamInfo<LayoutFigures>& info) {
  return info.param.layout == Layout::Large ? "Large" : "Small";
}

inline std::string ControlName(Control control, int index) {
  std::string name = curvata::ControlName(control);
  if (ElementCount(control) > 1) name += "(" + std::to_string(index) + ")";
  return name;
}

// What the student reads: each visible label, button and option by name, with its text.
using Screen = std::map<std::string, std::string>;

// Scripts that open question q (index q) and answer nothing yet, and the whole lesson.
inline constexpr std::string_view kToQuestion[] = {"", "TC", "TC1C", "TC1C3CC", "TC1C3CC3C", "TC1C3CC3C2C"};
inline constexpr std::string_view kWholeLesson = "TC1C3CC3C2C1C";

class LessonPlayer {
 public:
  explicit LessonPlayer(const LayoutFigures& figures)
      : window(figures.layout, figures.unitTwipsX, figures.unitTwipsY, random) {
    window.Load(surface, vaxis, 1);
  }

  void Play(std::string_view script) {
    for (char input : script) {
      switch (input) {
        case 'T': window.ClickTallerShorter(0); break;
        case 'S': window.ClickTallerShorter(1); break;
        case 'C': window.ClickContinue(); break;
        case 'E': window.PressDefaultButton(); break;
        default: window.KeyPress(input); break;
      }
    }
  }

  // Every number input there is: the three keys and a click on each number label.
  void TryEveryNumber() {
    for (char key : {'1', '2', '3'}) window.KeyPress(key);
    for (Control row : kNumberLabelArrays) {
      for (int n = 1; n <= 3; ++n) window.ClickNumber(row, n);
    }
  }

  const ControlState& operator()(Control control, int index = 0) const { return window.View()(control, index); }
  const ExerciseState& State() const { return window.State(); }
  std::string Text(Control control) const { return (*this)(control).text; }
  bool Visible(Control control, int index = 0) const { return (*this)(control, index).visible; }

  // The visible elements of a row of three, e.g. "13".
  std::string Shown(Control row) const {
    std::string shown;
    for (int n = 1; n <= 3; ++n) {
      if (Visible(row, n)) shown += static_cast<char>('0' + n);
    }
    return shown;
  }

  Screen Seen() const {
    Screen seen;
    for (const ControlSpec& row : ControlTable()) {
      const ControlState& c = (*this)(row.control, row.index);
      if (c.visible && row.kind != ControlKind::Picture) seen[ControlName(row.control, row.index)] = c.text;
    }
    return seen;
  }

  // A label's top-left corner in drawing units.
  std::pair<double, double> Corner(Control row, int index) const {
    const ExerciseView& view = window.View();
    return {view(row, index).left / view.UnitTwipsX(), view(row, index).top / view.UnitTwipsY()};
  }

  Snapshot Take() const { return SnapshotOf(window, surface); }

  ScriptedRandom random;
  RecordingSurface surface;
  RecordingCaptionBox vaxis;
  ExerciseWindow window;
};

}  // namespace curvata::testing
