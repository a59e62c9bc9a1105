/*
 * Registers the twin table as Qt font substitutions, which InstalledFace looks up for QFontOf, so
 * the table takes effect only once InstallFontAliases has run.
 */
#include "ui/qt/font_aliases.h"

#include "ui/face_twins.h"

namespace curvata {

void InstallFontAliases() {
  for (const FaceTwin& t : kFaceTwins) {
    QFont::insertSubstitution(QString::fromLatin1(t.face), QString::fromLatin1(t.twin));
  }
}

QString InstalledFace(const char* face) { return QFont::substitute(QString::fromLatin1(face)); }

QFont QFontOf(const FontSpec& font) {
  QFont f(InstalledFace(font.family));
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

}  // namespace curvata
