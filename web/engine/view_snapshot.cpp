/*
 * Copies the window's state after an action into a value of its own, joining the texts of the view
 * with the caption lines logged apart from it.
 */
#include "view_snapshot.h"

#include "css_pixels.h"
#include "exercise/view/control_names.h"
#include "exercise/view/message_reach.h"
#include "web_names.h"

namespace curvata {

ViewSnapshot SnapshotOf(const ExerciseWindow& window, const CaptionLog& vaxis) {
  const ExerciseView& view = window.View();
  ViewSnapshot snapshot{view.caption,         ControlName(view.defaultButton), window.GraphName(),
                        view.graphDescription, window.AcceptsAnswers(),
                        {}, view(Control::picVaxis).text,
                        CommandOf(window.Running()), {}};
  // These positions are in CSS pixels already, so they skip the conversion that the controls'
  // twips need below.
  for (const PrintedLine& line : vaxis.lines) snapshot.captionLines.push_back({line.at.x, line.at.y, line.text});
  const int reach = CssPixels(MessageReach(view));
  // Hidden controls are listed too, which keeps each entry at the place DescribeForm gave its
  // control.
  for (const ControlSpec& row : ControlTable()) {
    const ControlState& c = view(row.control, row.index);
    snapshot.controls.push_back({PageText(c.text), c.visible, c.enabled, c.border, CssPixels(c.left), CssPixels(c.top),
                                 c.description, row.control == Control::lblErrorMess ? reach : 0});
  }
  return snapshot;
}

}  // namespace curvata
