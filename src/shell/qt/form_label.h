#pragma once
// Labels of the small fixed forms (welcome and About), built from tables of form data.
#include <QLabel>
#include <optional>
#include <span>
#include <string>

#include "exercise/controls.h"
#include "shell/screen_info.h"
#include "ui/color.h"

namespace curvata {

struct FormFont {
  const char* family;
  double points;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

struct FormLabel {
  const char* name;
  const char* text;  // empty when the window's Load sets it
  TwipsRect box;
  FormFont font;
  std::optional<Color> textColor{};  // empty: the window-text colour
  bool transparent = false;
  bool centred = true;
  bool wordWrap = false;
};

QFont QFontOf(const FormFont& font);
QSize Pixels(int widthTwips, int heightTwips, const ScreenInfo& screen);
QPoint PixelPoint(int leftTwips, int topTwips, const ScreenInfo& screen);
// A line break in our texts is character 13; a label breaks at '\n'.
QString LabelText(const std::string& text);

// Creates one label per entry on `form`, named as the entry.
void CreateLabels(QWidget& form, std::span<const FormLabel> labels, const ScreenInfo& screen);

}  // namespace curvata
