#pragma once
// Where the program's secondary windows go, in twips.
#include <cstdint>

#include "ui/screen_info.h"

namespace curvata {

enum class WindowState : std::int16_t { Normal = 0, Minimized = 1, Maximized = 2 };

struct WindowPlace {
  double left = 0;
  double top = 0;
  double width = 0;   // outer size
  double height = 0;
  WindowState state = WindowState::Normal;
};

// Centers `w` in an area of clientWidth x clientHeight; Top is kept >= 0, Left is not.
void CenterWindow(WindowPlace& w, double clientWidth, double clientHeight);

// At load: maximised on a screen 480 pixels (7200 twips) high or less, else centered.
void PlaceWindow(WindowPlace& w, const ScreenInfo& screen, double clientWidth, double clientHeight);

// At Resize: centers a window in the normal state once, as `Centered` (0 or -1) records.
void CenterWindowOnce(WindowPlace& w, std::int16_t& Centered, double clientWidth, double clientHeight);

// The main window's restored size and place, given the first time it is restored.
WindowPlace RestoredMainWindow(const ScreenInfo& screen);

}  // namespace curvata
