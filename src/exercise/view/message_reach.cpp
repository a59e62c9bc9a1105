/*
 * Finds the limit by starting at the window's right edge and moving left to each nearer control
 * that stands in the message's way.
 */
#include "exercise/view/message_reach.h"

#include <algorithm>

namespace curvata {

double MessageReach(const ExerciseView& view) {
  const Layout layout = view.layout();
  const TwipsRect& client = ClientRect(layout);
  const ControlState& message = view(Control::lblErrorMess);
  double reach = client.left + client.width;
  for (const ControlSpec& row : ControlTable()) {
    const ControlState& other = view(row.control, row.index);
    if (row.control == Control::lblErrorMess || IsGraphPart(row.control) || !other.visible) continue;
    const double top = other.top;
    // In the small layout btnNextProblem ends at 6720 + 540 = 7260, below the message's top at
    // 6705, so when shown it limits the lines to 8640.
    const double bottom = top + RectFor(row, layout).height;
    // Beside the message's lines or below them, within the window; and to their right.
    if (bottom <= message.top || top >= client.top + client.height || other.left <= message.left) continue;
    reach = std::min(reach, other.left);
  }
  return reach;
}

}  // namespace curvata
