#include "worksheet/qt/worksheet_command.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHashSeed>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string_view>

#ifdef __GLIBC__
#include <clocale>
#include <cstdint>
#include <langinfo.h>
#endif

#include "ui/catalogue.h"
#include "ui/qt/app_icon.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/qt_translations.h"
#include "worksheet/default_paper.h"
#include "worksheet/pdf_date.h"
#include "worksheet/qt/save_file.h"
#include "worksheet/qt/worksheet_pdf.h"
#include "worksheet/sheet_texts.h"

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

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The paper's height in the C library's data for the LC_PAPER locale, where it has that locale.
int LocalePaperHeightMm() {
#ifdef __GLIBC__
  const char* name = std::setlocale(LC_PAPER, "");
  if (name == nullptr || std::string_view(name) == "C" || std::string_view(name).starts_with("C.") ||
      std::string_view(name) == "POSIX") {
    return 0;
  }
  return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
#else
  return 0;
#endif
}

SheetSettings SettingsFor(const WorksheetRequest& request) {
  const std::uint32_t seed = request.seed ? *request.seed : RandomSeed();
  const Paper paper = request.paper.value_or(DefaultPaper(
      {LocalePaperHeightMm(), Environment("LC_ALL"), Environment("LC_PAPER"), Environment("LANG")}));
  return {seed, paper, SheetTime(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr))};
}

// Returns why the sheet was not written, or an empty string.
QString Write(const WorksheetRequest& request, const SheetSettings& settings, const QByteArray& path) {
  InstallFontAliases();
  const RenderedSheet sheet = RenderWorksheet(request, settings);
  if (!sheet.error.isEmpty()) return sheet.error;
  return SaveWholeFile(path, sheet.pdf);
}

// A sheet without its key, of a seed nobody chose, could never get its key: the terminal, not
// the sheet a student holds, tells how to make it.
void TellHowToMakeTheKey(const WorksheetRequest& request, const SheetSettings& settings) {
  WorksheetRequest withKey = request;
  withKey.answers = true;
  // Translators: {file} is the worksheet's path; keep FILE.pdf as it is: the command under this
  // line uses it.
  const std::string told = Tr(N_("wrote {file} with a seed chosen at random. To make its answer key, run "
                                 "this command with a file name of your choice for FILE.pdf:"),
                              {{"file", request.path}});
  std::fprintf(stderr, "curvata: %s\n  %s%s\n", told.c_str(), sheet_text::kRemakeCommand,
               RemakeOptions(withKey, settings.seed, settings.paper).c_str());
}

// A text with its file's path in the chosen language.
QString Translated(const char* english, const QString& file) {
  return QString::fromStdString(Tr(english, {{"file", file.toStdString()}}));
}

}  // namespace

SaveChoice AskWithFileDialog(const SaveChoice& proposed) {
  // The file type is where a save dialog, the system's own too, offers a choice of what to write.
  const auto filter = [](const char* title) { return QString::fromUtf8(Tr(title)) + QStringLiteral(" (*.pdf)"); };
  const QString whichGraph = filter(sheet_text::kTitle);
  const QString draw = filter(sheet_text::kDrawTitle);
  QFileDialog dialog(nullptr, QString::fromUtf8(Tr(N_("Make a worksheet"))));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({whichGraph, draw});
  dialog.selectNameFilter(proposed.draw ? draw : whichGraph);
  // A name typed without a suffix gets the one the filter promises, before the dialog asks
  // whether to replace a file of that name.
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  dialog.selectFile(proposed.path);
  if (dialog.exec() != QDialog::Accepted) return {};
  return {dialog.selectedFiles().value(0), dialog.selectedNameFilter() == draw};
}

int WriteWorksheetCommand(const WorksheetRequest& request, int& argc, char** argv) {
  // No window opens, so no display is needed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  FixRunToRunBytes();
  QGuiApplication app(argc, argv);
  // The system's reasons for a failed write, in the chosen language.
  InstallQtTranslations();
  const SheetSettings settings = SettingsFor(request);
  // The name as given, byte for byte, whatever the system's encoding.
  const QString why = Write(request, settings, QByteArray::fromStdString(request.path));
  if (why.isEmpty()) {
    if (!request.seed && !request.answers) TellHowToMakeTheKey(request, settings);
    return 0;
  }
  // Translators: {file} is the worksheet's path, {reason} why it cannot be written.
  const std::string message = Tr(N_("cannot write {file}: {reason}"), {{"file", request.path}, {"reason", why.toStdString()}});
  std::fprintf(stderr, "curvata: %s\n", message.c_str());
  return kExitWriteFailed;
}

int SaveWorksheetWithDialogs(const WorksheetRequest& request, const AskSavePath& ask) {
  // Translators: the file name the save dialog proposes for a worksheet: letters, digits and
  // hyphens, ending in .pdf.
  SaveChoice choice{QString::fromUtf8(Tr(N_("worksheet.pdf"))), request.draw};
  for (;;) {
    choice = ask(choice);
    const QString& path = choice.path;
    if (path.isEmpty()) return 0;
    WorksheetRequest sheet = request;
    sheet.draw = choice.draw;
    const QString why = Write(sheet, SettingsFor(sheet), QFile::encodeName(path));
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
