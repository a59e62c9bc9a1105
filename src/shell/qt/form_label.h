#pragma once
// Labels of the small fixed forms (welcome and About), built from tables of form data.
#include <QLabel>
#include <optional>
#include <span>

#include "ui/color.h"
#include "ui/font_spec.h"
#include "ui/screen_info.h"
#include "ui/twips.h"

namespace curvata {

struct FormLabel {
  const char* name;
  const char* text;  // empty when the window's Load sets it
  TwipsRect box;
  FontSpec font;
  std::optional<Color> textColor{};  // empty: the window-text colour
  bool transparent = false;
  bool centered = true;
  bool wordWrap = false;
};

// Creates one label per entry on `form`, named as the entry.
void CreateLabels(QWidget& form, std::span<const FormLabel> labels, const ScreenInfo& screen);

}  // namespace curvata
