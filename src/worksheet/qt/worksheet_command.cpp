#include "worksheet/qt/worksheet_command.h"

#include <QApplication>
#include <QFileDialog>
#include <QHashSeed>
#include <QLocale>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

SheetSettings SettingsFor(const WorksheetRequest& request) {
  const auto seed = request.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr)));
  const Paper paper = request.paper.value_or(
      QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4);
  return {seed, paper, SheetTime(std::getenv("SOURCE_DATE_EPOCH"), seed)};
}

// Returns why the sheet was not written, or an empty string.
QString Write(const WorksheetRequest& request, const QString& path) {
  InstallFontAliases();
  const RenderedSheet sheet = RenderWorksheet(request, SettingsFor(request));
  if (!sheet.error.isEmpty()) return sheet.error;
  return SaveWholeFile(path, sheet.pdf);
}

QString CannotWrite(const QString& path, const QString& why) {
  return QStringLiteral("curvata: cannot write %1: %2").arg(path, why);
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
  std::fprintf(stderr, "%s\n", qPrintable(CannotWrite(path, why)));
  return kExitWriteFailed;
}

int MakeWorksheetWithDialog(const WorksheetRequest& request, int& argc, char** argv) {
  FixRunToRunBytes();
  QApplication app(argc, argv);
  QApplication::setWindowIcon(AppIcon());
  QApplication::setApplicationName(QStringLiteral("Curvata"));
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.curvata.Curvata"));
  const QString path = QFileDialog::getSaveFileName(nullptr, QStringLiteral("Make a worksheet"),
                                                    QStringLiteral("worksheet.pdf"), QStringLiteral("PDF (*.pdf)"));
  if (path.isEmpty()) return 0;
  const QString why = Write(request, path);
  if (why.isEmpty()) return 0;
  QMessageBox::warning(nullptr, QStringLiteral("Curvata"), CannotWrite(path, why));
  return kExitWriteFailed;
}

}  // namespace curvata
