/*
 * Works out window positions by halving the space left between a window and the area around it.
 */
#include "shell/placement.h"

#include "ui/numbers.h"

namespace curvata {
namespace {

double Half(double difference) { return IntDiv(RoundToInt(difference), 2); }

}  // namespace

void CenterWindow(WindowPlace& w, double clientWidth, double clientHeight) {
  w.left = Half(clientWidth - w.width);
  w.top = Half(clientHeight - w.height);
  // A window 8000 high in an area of 7200 would start at -400; 0 keeps its top edge in view.
  if (w.top < 0) w.top = 0;
}

void PlaceWindow(WindowPlace& w, const ScreenInfo& screen, double clientWidth, double clientHeight) {
  if (screen.HeightTwips() <= 7200) {
    w.state = WindowState::Maximized;
    return;
  }
  CenterWindow(w, clientWidth, clientHeight);
}

void CenterWindowOnce(WindowPlace& w, std::int16_t& Centered, double clientWidth, double clientHeight) {
  // Returning before the flag is set leaves the one centering for the first Resize in the normal
  // state.
  if (w.state != WindowState::Normal || Centered != 0) return;
  CenterWindow(w, clientWidth, clientHeight);
  Centered = -1;
}

WindowPlace RestoredMainWindow(const ScreenInfo& screen) {
  WindowPlace w;
  w.width = 9630;
  w.height = 7200;
  w.left = Half(screen.WidthTwips() - w.width);
  w.top = Half(screen.HeightTwips() - w.height);
  return w;
}

}  // namespace curvata
