#pragma once
#include <QFont>
#include <QString>

#include "ui/font_spec.h"

namespace curvata {

// The forms name Windows faces. Maps each to a metric-compatible free face, so the
// texts keep the widths their boxes were drawn for. Call once after the
// application object exists, before any window is built.
void InstallFontAliases();

// The face that stands in for `face`, or `face` itself. Fonts built from it skip the
// failed look-up of the Windows face, which costs a fallback search per style.
QString InstalledFace(const char* face);

QFont QFontOf(const FontSpec& font);

}  // namespace curvata
