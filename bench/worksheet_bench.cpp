// Times a whole worksheet of twenty problems with its answer key, from the first
// problem played to the file written and closed, against the floor: QPdfWriter
// writing a file of as many pages with one line of text each.
//
//   worksheet_bench [RUNS]    (default 30, after one unmeasured run of each)
#include <QFile>
#include <QGuiApplication>
#include <QHashSeed>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "median.h"
#include "program/command_line.h"
#include "ui/qt/font_aliases.h"
#include "worksheet/qt/save_file.h"
#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/qt/worksheet_pdf.h"

namespace curvata::bench {
namespace {

using Clock = std::chrono::steady_clock;
// In seconds, and exclusive: a time of exactly 0.5 counts as missed.
constexpr double kTargetSeconds = 0.5;

// Builds the request through the program's own argument parser, so the benchmark asks for a sheet
// just as a command line would.
WorksheetRequest FullSheet(const QString& path) {
  const std::vector<std::string> args = {"--worksheet", path.toStdString(), "--answers", "--seed", "2026", "--paper", "a4"};
  return ParseCommandLine(args).sheet;
}

// Renders the whole PDF in memory, then saves it. Both steps report failure as a non-empty
// message, and a failed rendering is never saved.
bool WriteWorksheet(const WorksheetRequest& request) {
  const RenderedSheet sheet = RenderWorksheet(request, {2026, Paper::A4, 2026});
  return sheet.error.isEmpty() && SaveWholeFile(QByteArray::fromStdString(request.path), sheet.pdf).isEmpty();
}

// Counts the page objects in the raw bytes of the file. The newline in the pattern keeps the page
// tree's "/Type /Pages" out of the count. A file that can't be opened counts as 0 pages.
int PageCount(const QString& pdf) {
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  return static_cast<int>(file.readAll().count("/Type /Page\n"));
}

// The painter is declared after the writer and so is destroyed first, which ends the document
// before the function returns; a caller's timing therefore includes finishing the file.
void WriteFloor(const QString& path, int pages) {
  QPdfWriter writer(path);
  writer.setResolution(1200);
  QPainter painter(&writer);
  painter.setFont(SheetFont(10));
  for (int page = 1; page <= pages; ++page) {
    // The writer starts on its first page, so 3 pages need only two calls.
    if (page > 1) writer.newPage();
    painter.drawText(QPointF(700, 700), QStringLiteral("Page %1 of the floor").arg(page));
  }
}

double Seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace
}  // namespace curvata::bench

int main(int argc, char** argv) {
  using namespace curvata::bench;
  // Qt reads the platform when the application object is built, so this has to come first.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Fixes the order in which Qt's hash containers iterate, so that it doesn't vary between runs.
  QHashSeed::setDeterministicGlobalSeed();
  QGuiApplication app(argc, argv);
  curvata::InstallFontAliases();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
  QTemporaryDir dir;
  const curvata::WorksheetRequest request = FullSheet(dir.filePath("sheet.pdf"));
  const QString floorPath = dir.filePath("floor.pdf");

  // Timed apart from the later runs because it alone bears any one-time set-up; it also leaves the
  // file whose pages are counted next.
  const double first = Seconds([&] {
    if (!WriteWorksheet(request)) std::fputs("worksheet_bench: the worksheet was not written\n", stderr);
  });
  const int pages = PageCount(QString::fromStdString(request.path));
  WriteFloor(floorPath, pages);
  std::vector<double> sheet;
  std::vector<double> floor;
  for (int i = 0; i < runs; ++i) {  // alternating, so that the machine's load hits both alike
    sheet.push_back(Seconds([&] { WriteWorksheet(request); }));
    floor.push_back(Seconds([&] { WriteFloor(floorPath, pages); }));
  }
  const double sheetMedian = Median(sheet);
  const double floorMedian = Median(floor);
  std::printf("Worksheet of 20 problems with its key, %d pages, %d runs each (ms)\n", pages, runs);
  std::printf("  %-36s %9s %9s %9s\n", "", "median", "best", "worst");
  std::printf("  %-36s %9.1f %9.1f %9.1f\n", "worksheet with key, written", sheetMedian * 1e3,
              *std::min_element(sheet.begin(), sheet.end()) * 1e3, *std::max_element(sheet.begin(), sheet.end()) * 1e3);
  std::printf("  %-36s %9.1f %9.1f %9.1f\n", "floor: one line a page", floorMedian * 1e3,
              *std::min_element(floor.begin(), floor.end()) * 1e3, *std::max_element(floor.begin(), floor.end()) * 1e3);
  std::printf("  %-36s %9.1f\n", "first worksheet in the process", first * 1e3);
  // The slower of the first run and the median decides: 0.6 s first with a 0.3 s median is a miss.
  // The ratio to the floor is only reported.
  std::printf("  worksheet / floor: %.2f;  target %.1f s: %s\n", sheetMedian / floorMedian, kTargetSeconds,
              std::max(first, sheetMedian) < kTargetSeconds ? "met" : "missed");
  return 0;
}
