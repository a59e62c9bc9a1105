#pragma once

namespace curvata {

// The forms name Windows faces. Maps each to a metric-compatible free face, so the
// texts keep the widths their boxes were drawn for. Call once after the
// application object exists, before any window is built.
void InstallFontAliases();

}  // namespace curvata
