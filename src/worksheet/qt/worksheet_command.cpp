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

#include "ui/qt/font_aliases.h"
#include "ui/qt/app_icon.h"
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
  return QFileDialog::getSaveFileName(nullptr, QStringLiteral("Make a worksheet"), proposed,
                                      QStringLiteral("PDF (*.pdf)"));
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
  std::fprintf(stderr, "curvata: cannot write %s: %s\n", qPrintable(path), qPrintable(why));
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
                               QStringLiteral("The worksheet and its answer key were written to %1.").arg(path));
      return 0;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Curvata"),
                    QStringLiteral("Cannot write %1: %2.").arg(path, why));
    box.setInformativeText(QStringLiteral("Choose another place to save the worksheet?"));
    QPushButton* another = box.addButton(QStringLiteral("Choose Another Place"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(another);
    box.exec();
    if (box.clickedButton() != another) return kExitWriteFailed;
  }
}

int MakeWorksheetWithDialog(const WorksheetRequest& request, int& argc, char** argv) {
  FixRunToRunBytes();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(AppIcon());
  QApplication::setApplicationName(QStringLiteral("Curvata"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.curvata.Curvata"));
  return SaveWorksheetWithDialogs(request, AskWithFileDialog);
}

}  // namespace curvata
