#include "worksheet/qt/worksheet_command.h"

#include <QApplication>
#include <QFileDialog>
#include <QHashSeed>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "ui/catalogue.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/qt_translations.h"
#include "worksheet/pdf_date.h"
#include "worksheet/qt/save_file.h"
#include "worksheet/qt/worksheet_pdf.h"

namespace curvata {
namespace {

// The PDF writer stamps the local time, in a form whose length depends on the zone, and
// lists its fonts in hash order: UTC and a fixed hash seed make both the same everywhere.
void FixRunToRunBytes() {
  qputenv("TZ", "UTC");
#ifdef _WIN32
  _tzset();
#else
  tzset();
#endif
  QHashSeed::setDeterministicGlobalSeed();
}

// Not the clock: the file's date would then give the seed away, and with it the key.
std::uint32_t RandomSeed() { return std::random_device()(); }

SheetSettings SettingsFor(const WorksheetRequest& request) {
  const std::uint32_t seed = request.seed ? *request.seed : RandomSeed();
  const Paper paper = request.paper.value_or(
      QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4);
  return {seed, paper, SheetTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr))};
}

// Returns why the sheet was not written, or an empty string.
QString Write(const WorksheetRequest& request, const QString& path) {
  InstallFontAliases();
  const RenderedSheet sheet = RenderWorksheet(request, SettingsFor(request));
  if (!sheet.error.isEmpty()) return sheet.error;
  return SaveWholeFile(path, sheet.pdf);
}

QString AskWithFileDialog(const QString& proposed) {
  return QFileDialog::getSaveFileName(nullptr, QString::fromUtf8(Tr(N_("Make a worksheet"))), proposed,
                                      QStringLiteral("PDF (*.pdf)"));
}

// A text with its file's path in the chosen language.
QString Translated(const char* english, const QString& file) {
  return QString::fromStdString(Tr(english, {{"file", file.toStdString()}}));
}

}  // namespace

int WriteWorksheetCommand(const WorksheetRequest& request, int& argc, char** argv) {
  // No window opens, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  FixRunToRunBytes();
  QGuiApplication app(argc, argv);
  const QString path = QString::fromLocal8Bit(request.path.c_str());
  const QString why = Write(request, path);
  if (why.isEmpty()) return 0;
  // Translators: {file} is the worksheet's path, {reason} why it cannot be written.
  const std::string message = Tr(N_("cannot write {file}: {reason}"), {{"file", request.path}, {"reason", why.toStdString()}});
  std::fprintf(stderr, "curvata: %s\n", message.c_str());
  return kExitWriteFailed;
}

int SaveWorksheetWithDialogs(const WorksheetRequest& request, const AskSavePath& ask) {
  QString path = QStringLiteral("worksheet.pdf");
  for (;;) {
    path = ask(path);
    if (path.isEmpty()) return 0;
    const QString why = Write(request, path);
    if (why.isEmpty()) {
      QMessageBox::information(nullptr, QStringLiteral("Curvata"),
                               Translated(N_("The worksheet and its answer key were written to {file}."), path));
      return 0;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Curvata"),
                    QString::fromStdString(Tr(N_("Cannot write {file}: {reason}."),
                                              {{"file", path.toStdString()}, {"reason", why.toStdString()}})));
    box.setInformativeText(QString::fromUtf8(Tr(N_("Choose another place to save the worksheet?"))));
    QPushButton* another = box.addButton(QString::fromUtf8(Tr(N_("Choose Another Place"))), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(another);
    box.exec();
    if (box.clickedButton() != another) return kExitWriteFailed;
  }
}

int MakeWorksheetWithDialog(const WorksheetRequest& request, int& argc, char** argv) {
  FixRunToRunBytes();
  QApplication app(argc, argv);
  InstallQtTranslations();
  QApplication::setWindowIcon(AppIcon());
  QApplication::setApplicationName(QStringLiteral("Curvata"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.curvata.Curvata"));
  return SaveWorksheetWithDialogs(request, AskWithFileDialog);
}

}  // namespace curvata
