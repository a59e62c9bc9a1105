#pragma once
// A Qt key event as the exercise's key map sees it.
#include <QKeyEvent>

#include "exercise/window/key_map.h"

namespace curvata {

KeyStroke KeyStrokeOf(const QKeyEvent& key);

}  // namespace curvata
