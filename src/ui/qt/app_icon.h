#pragma once
// Curvata's icon, for the windows' title bars and the task bar.
#include <QIcon>

namespace curvata {

// Every size the program carries, so the window system picks the sharpest.
QIcon AppIcon();

}  // namespace curvata
