#pragma once
// The windows' forms as the page builds them: every control of a form measured in CSS pixels,
// with the face the page ships. The exercise window's form comes from the control table in
// one layout; the welcome and About windows' from their form data.
#include <optional>
#include <string>
#include <vector>

#include "exercise/view/controls.h"
#include "shell/fixed_forms.h"

namespace curvata {

struct FormFont {
  std::string family;  // a face the page ships
  double px;
  bool bold;
  bool italic;
  bool underline;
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
  std::string press;        // what a click does: "number", "option", "button" or ""
  bool placeholder;         // never shown
  int readingRank;          // the order in which a screen reader and Tab meet the controls
  std::string description;  // what a number label picks, for screen readers
  bool announced;           // a screen reader reads each new text at once
  bool onGraph;             // drawn over the graph, so it goes wherever the graph goes
  std::string namedBy;      // the label whose text names the group of its elements, or ""
  bool offer;               // offered beside what an input brought: not scrolled into view for it
};

struct FormDescription {
  std::string name;
  std::string caption;
  int clientWidth;
  int clientHeight;
  std::vector<FormControl> controls;  // in the form data's order
};

FormDescription DescribeForm(Layout layout);
FormDescription DescribeForm(const FixedForm& form);

}  // namespace curvata
