#pragma once
// Qt's own words, such as a file dialog's buttons, in the language the program chose, from
// Qt's packaged translations (Debian's qt6-translations-l10n).

namespace curvata {

// Installs them for the chosen language, or removes them for English; returns whether Qt has
// that language.
bool InstallQtTranslations();

}  // namespace curvata
