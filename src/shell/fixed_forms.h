#pragma once
// The welcome and About windows as form data: captions, client sizes, labels and buttons in
// twips, the same for the desktop's widgets and the page's elements.
#include <optional>
#include <span>
#include <string>

#include "ui/catalogue.h"
#include "ui/color.h"
#include "ui/font_spec.h"
#include "ui/twips.h"

namespace curvata {

struct FormLabel {
  const char* name;
  const char* text;
  TwipsRect box;
  FontSpec font;
  std::optional<Color> textColor{};  // empty: the window-text colour
  bool transparent = false;
  bool centered = true;
  bool wordWrap = false;
  bool autoSize = false;  // fitted to its text, centered where the box is
  std::string (*load)() = nullptr;  // the text the window sets when it loads, in place of `text`
};

// What a label shows once its window has loaded.
inline std::string TextAtLoad(const FormLabel& label) { return label.load != nullptr ? label.load() : std::string(Tr(label.text)); }

struct FormButton {
  const char* name;
  const char* caption;
  TwipsRect box;
  FontSpec font;
};

struct FixedForm {
  const char* name;
  const char* caption;
  int clientWidth;  // twips
  int clientHeight;
  std::span<const FormLabel> labels;
  std::span<const FormButton> buttons;  // the first is the default button
  // A note the desktop shows in the window and the page under it, at a size a phone can read.
  const FormLabel* note = nullptr;
};

const FixedForm& WelcomeForm();
const FixedForm& AboutForm();

}  // namespace curvata
