#include "worksheet/qt/sheet_fonts.h"

#include "ui/qt/font_aliases.h"

namespace curvata {

QFont SheetFont(double points, bool bold) {
  QFont font(InstalledFace("Arial"));
  font.setPointSizeF(points);
  font.setBold(bold);
  // Exact glyph positions: hinting is for screens.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace curvata
