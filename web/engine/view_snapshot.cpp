#include "view_snapshot.h"

#include <algorithm>

#include "css_pixels.h"
#include "exercise/control_names.h"

namespace curvata {
namespace {

// The program breaks lines with character 13; the page with '\n'.
std::string PageText(std::string text) {
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

}  // namespace

ViewSnapshot SnapshotOf(const ExerciseView& view, const CaptionLog& vaxis) {
  ViewSnapshot snapshot{view.caption, ControlName(view.defaultButton), {}, view(Control::picVaxis).text, {}};
  for (const PrintedLine& line : vaxis.lines) snapshot.captionLines.push_back({line.at.x, line.at.y, line.text});
  for (const ControlSpec& row : ControlTable()) {
    const ControlState& c = view(row.control, row.index);
    snapshot.controls.push_back(
        {PageText(c.text), c.visible, c.enabled, c.border, CssPixels(c.left), CssPixels(c.top)});
  }
  return snapshot;
}

}  // namespace curvata
