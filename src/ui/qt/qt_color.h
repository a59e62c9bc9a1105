#pragma once
#include <QColor>

#include "ui/color.h"

namespace curvata {

// Our colours keep red in the low byte; QRgb keeps blue there.
inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Color FromQColor(const QColor& c) {
  return static_cast<Color>(c.red()) | static_cast<Color>(c.green()) << 8 | static_cast<Color>(c.blue()) << 16;
}

}  // namespace curvata
