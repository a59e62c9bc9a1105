// Qt's own words follow the program's language: a standard button in German and in Spanish,
// and in English again when English is chosen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "support/language_choice.h"
#include "ui/qt/qt_translations.h"

namespace curvata {
namespace {

QString CancelButton() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

TEST(QtTranslations, AStandardButtonInTheChosenLanguage) {
  const struct {
    const char* language;
    const char* cancel;
  } kCases[] = {{"de", "Abbrechen"}, {"es", "Cancelar"}};
  for (const auto& c : kCases) {
    const testing::LanguageChoice language({c.language});
    ASSERT_TRUE(InstallQtTranslations()) << c.language << ": Qt's translations are missing";
    EXPECT_EQ(CancelButton(), QString::fromUtf8(c.cancel)) << c.language;
  }
  InstallQtTranslations();
  EXPECT_EQ(CancelButton(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace curvata
