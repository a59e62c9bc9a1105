/*
 * Keeps a single Qt translator and reloads it to match the chosen language.
 */
#include "ui/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

#include "ui/catalogue.h"

namespace curvata {

bool InstallQtTranslations() {
  static QTranslator translator;  // lives as long as the application
  // Removed before any return, so English or a language that fails to load leaves Qt's built-in
  // words, not the previous language's.
  QCoreApplication::removeTranslator(&translator);
  const QString language = QString::fromUtf8(ChosenLanguage());
  if (language == QStringLiteral("en")) return true;
  if (!translator.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    return false;
  }
  return QCoreApplication::installTranslator(&translator);
}

}  // namespace curvata
