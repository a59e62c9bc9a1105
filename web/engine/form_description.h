#pragma once
// The exercise window's form as the page builds it once: every control of the
// control table in one layout, measured in CSS pixels, with the face the page ships.
#include <optional>
#include <string>
#include <vector>

#include "exercise/controls.h"

namespace curvata {

struct FormFont {
  std::string family;  // a face the page ships
  double px;
  bool bold;
};

struct FormControl {
  std::string name;
  int index;
  std::string kind;  // "label", "button", "option" or "picture"
  std::string caption;
  int left;
  int top;
  int width;
  int height;
  FormFont font;
  std::optional<std::string> color;  // "#rrggbb"; empty: the window's text colour
  bool transparent;
  std::string align;  // "left" or "center"
  bool wordWrap;
  bool autoSize;
  std::string description;  // what a number label picks, for screen readers
  bool announced;           // a screen reader reads each new text at once
};

struct FormDescription {
  int clientWidth;
  int clientHeight;
  std::vector<FormControl> controls;  // in the control table's order
};

FormDescription DescribeForm(Layout layout);

}  // namespace curvata
