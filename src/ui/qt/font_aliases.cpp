#include "ui/qt/font_aliases.h"

namespace curvata {
namespace {

struct FontAlias {
  const char* face;
  const char* substitute;
};

// Caladea and Liberation are drawn to the Windows faces' widths; MS Sans Serif has
// no such twin, and Liberation Sans is the closest in width among the faces we ship.
constexpr FontAlias kAliases[] = {
    {"Cambria", "Caladea"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

}  // namespace

void InstallFontAliases() {
  for (const FontAlias& alias : kAliases) {
    QFont::insertSubstitution(QString::fromLatin1(alias.face), QString::fromLatin1(alias.substitute));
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
