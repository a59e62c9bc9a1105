#pragma once
// The exercise window's controls as form data: one table for both layouts.
#include <cstdint>
#include <optional>
#include <span>

#include "exercise/state/layout.h"
#include "ui/color.h"
#include "ui/font_spec.h"
#include "ui/screen_info.h"
#include "ui/twips.h"

namespace curvata {

enum class Control : std::uint8_t {
  btnContinue,
  btnTallerShorter,
  picVaxis,
  btnReviewMissed,
  btnNextProblem,
  lblIntGRAnsCk,
  lblGRAnsClick,
  lblIntAnsClick,
  lblAnsClick,
  lblNo,
  lblRight,
  lblStoryIntro,
  lblStory,
  lblErrorMess,
  lblWhichGraph,
  lblHaxis,
  lblDrawPrompt,
  btnClear,
  btnCheck,
  btnNextStory,
  btnWatch,
  btnWatchStory,
};

enum class ControlKind : std::uint8_t { Label, Button, Option, Picture };
// What a click on an element does: pick a number, pick an option, press a button, or nothing.
enum class Press : std::uint8_t { None, Number, Option, Button };
enum class Align : std::uint8_t { Left, Center };

// Layout-dependent label behaviour.
struct LabelStyle {
  bool wordWrap = false;
  bool autoSize = false;  // the label's box is fitted to its text
  bool border = false;
};

// The columns each control type gives all its elements.
struct ControlType {
  Control control;
  const char* name;  // as the form data spells it
  bool announced;    // a screen reader reads each new text of the label at once
  int readingRank;   // where a screen reader and Tab meet it: the graph, the question, the answers,
                     // the messages, the buttons
  bool onGraph = false;  // drawn over the graph, so it goes wherever the graph goes
  std::optional<Control> namedBy{};  // the label whose text names a group of its elements
  bool offer = false;  // offered beside what an input brought, not part of it: not scrolled to
};

// One row per control type, in the enumeration's order.
std::span<const ControlType> ControlTypes();
inline const ControlType& TypeOf(Control control) { return ControlTypes()[static_cast<std::size_t>(control)]; }

struct ControlSpec {
  Control control;
  int index;
  ControlKind kind;
  const char* caption;
  TwipsRect large;
  TwipsRect small;
  FontSpec font;
  std::optional<Color> textColor;  // empty: the system window-text colour
  bool transparent;
  Align align;
  LabelStyle largeStyle;
  LabelStyle smallStyle;
  bool visible;
  bool enabled;
  Press press = Press::None;
  bool placeholder = false;  // element 0 of a label array: hidden, disabled, never shown
};

inline const TwipsRect& RectFor(const ControlSpec& row, Layout layout) {
  return layout == Layout::Large ? row.large : row.small;
}
inline const LabelStyle& StyleFor(const ControlSpec& row, Layout layout) {
  return layout == Layout::Large ? row.largeStyle : row.smallStyle;
}

// Every element of every control, element 0 of the label arrays included.
std::span<const ControlSpec> ControlTable();

// Number of elements of a control (1 for a single control).
int ElementCount(Control control);
// Position of (control, index) in ControlTable(); index must be valid.
int FlatIndex(Control control, int index);
inline const ControlSpec& SpecOf(Control control, int index) {
  return ControlTable()[static_cast<std::size_t>(FlatIndex(control, index))];
}

inline constexpr Control kNumberLabelArrays[] = {Control::lblAnsClick, Control::lblGRAnsClick,
                                                 Control::lblIntAnsClick, Control::lblIntGRAnsCk};
constexpr bool IsNumberLabel(Control control) {
  for (Control c : kNumberLabelArrays) {
    if (c == control) return true;
  }
  return false;
}

// What the graph shows of itself, apart from what the student reads and answers below it.
constexpr bool IsGraphPart(Control control) {
  return control == Control::picVaxis || control == Control::lblHaxis || control == Control::lblGRAnsClick ||
         control == Control::lblIntGRAnsCk;
}

// Client areas in twips.
inline constexpr TwipsRect kLargeClient{0, 0, 11475, 8625};
inline constexpr TwipsRect kSmallClient{0, 0, 12660, 7320};
inline const TwipsRect& ClientRect(Layout layout) { return layout == Layout::Large ? kLargeClient : kSmallClient; }

// The small layout draws in a user unit of 12660/850 twips across and 15 down.
inline constexpr double kSmallUnitTwipsX = 12660.0 / 850.0;
inline constexpr double kSmallUnitTwipsY = 15.0;

// Twips per drawing unit: the large layout draws in the screen's pixels.
inline double DrawingUnitTwipsX(Layout layout, const ScreenInfo& screen) {
  return layout == Layout::Large ? screen.twipsPerPixelX : kSmallUnitTwipsX;
}
inline double DrawingUnitTwipsY(Layout layout, const ScreenInfo& screen) {
  return layout == Layout::Large ? screen.twipsPerPixelY : kSmallUnitTwipsY;
}

}  // namespace curvata
