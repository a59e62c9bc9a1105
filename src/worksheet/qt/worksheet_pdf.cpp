/*
 * Turns a request and its settings into PDF bytes in memory, or into an error text without bytes.
 * The layouts come first, as they need only the number of problems, not what is in them; their
 * scale then serves to measure captions while the practice is replayed from the seed. One running
 * index pairs problems with cells, for the sheet and, when answers are asked for, again for the
 * key. The creation date is set last, on the finished bytes.
 */
#include "worksheet/qt/worksheet_pdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <string>

#include "worksheet/key_layout.h"
#include "worksheet/pdf_date.h"
#include "worksheet/practice_replay.h"
#include "worksheet/qt/key_painter.h"
#include "worksheet/qt/measured_caption.h"
#include "worksheet/qt/page_canvas.h"
#include "worksheet/qt/page_furniture.h"
#include "worksheet/qt/problem_painter.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_texts.h"

namespace curvata {
namespace {

// Fine enough that glyph positions need no rounding.
constexpr int kResolution = 1200;
constexpr double kPointsPerInch = 72;

// Any paper but A4 becomes Letter here, while the layouts take their size from SpecOf, so a new
// paper needs its own case.
QPageSize PageSizeOf(Paper paper) { return QPageSize(paper == Paper::A4 ? QPageSize::A4 : QPageSize::Letter); }

}  // namespace

RenderedSheet RenderWorksheet(const WorksheetRequest& request, const SheetSettings& settings) {
  if (request.problems.empty()) return {{}, QStringLiteral("no problem was chosen")};
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  const int count = static_cast<int>(request.problems.size());
  const SheetLayout sheet = LayOutSheet(settings.paper, request.perPage, count, request.draw ? kDrawCells : kWhichGraphCells);
  const KeyLayout key = LayOutKey(settings.paper, count);
  const SheetLayout drawKey = LayOutSheet(settings.paper, request.perPage, count, kDrawKeyCells);
  const int sheetPages = static_cast<int>(sheet.pages.size());
  const int keyPages = static_cast<int>(request.draw ? drawKey.pages.size() : key.pages.size());
  {
    // The inner scope ends the painter and then the writer, which both depend on the buffer,
    // before its bytes are read.
    QPdfWriter writer(&buffer);
    writer.setResolution(kResolution);
    // No margins here: the layouts' coordinates already include them, measured from the paper's
    // corner.
    writer.setPageLayout(QPageLayout(PageSizeOf(settings.paper), QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QString::fromUtf8(Tr(sheet_text::kDocumentTitle)));
    writer.setCreator(QStringLiteral("Curvata"));
    QPainter painter(&writer);
    if (!painter.isActive()) return {{}, QStringLiteral("the PDF writer did not start")};
    PageCanvas page(painter, kResolution / kPointsPerInch);

    // All cells share one scale, so the first gives the device units per drawing unit. There is a
    // first cell because an empty request has already returned.
    MeasuredCaption vaxis(CaptionFont(sheet.text), &writer, sheet.pages.front().cells.front().scale * page.DevicePerPoint());
    const std::vector<SheetProblem> problems = Keep(PlayFirstPass(settings.seed, vaxis), request.problems);
    // The loops below take one problem for each cell without checking the index, so the counts
    // must match.
    if (problems.size() != request.problems.size()) return {{}, QStringLiteral("the practice showed too few problems")};
    int pagesWritten = 0;
    // The writer starts with its first page open. The count runs on from sheet to key, so the key
    // starts on a new page.
    const auto nextPage = [&] {
      if (pagesWritten++ > 0) writer.newPage();
    };
    // Not reset between pages: at four a page, the second page starts with position 5.
    std::size_t next = 0;
    for (int p = 0; p < sheetPages; ++p) {
      nextPage();
      const SheetPage& onPage = sheet.pages[static_cast<std::size_t>(p)];
      if (onPage.header) {
        PaintSheetHeader(page, sheet.header, request.draw ? sheet_text::kDrawTitle : sheet_text::kTitle,
                         request.draw ? sheet_text::kDrawInstructions : sheet_text::kInstructions);
      }
      for (const ProblemCell& cell : onPage.cells) {
        const int position = static_cast<int>(next) + 1;
        if (request.draw) {
          PaintDrawProblem(page, problems[next], position, cell, sheet.text);
        } else {
          PaintProblem(page, problems[next], position, cell, sheet.text);
        }
        ++next;
      }
      PaintSheetFooter(page, settings.paper, p + 1, sheetPages);
    }
    if (request.answers) {
      next = 0;
      for (int p = 0; p < keyPages; ++p) {
        nextPage();
        if (p == 0) {
          // The settings hold the seed and paper in use even where the request left them open.
          PaintKeyTitle(page, key, QString::fromStdString(RemakeOptions(request, settings.seed, settings.paper)));
        }
        const auto index = static_cast<std::size_t>(p);
        if (request.draw) {
          for (const ProblemCell& cell : drawKey.pages[index].cells) {
            PaintDrawKeyEntry(page, problems[next], static_cast<int>(next) + 1, cell, drawKey.text);
            ++next;
          }
        } else {
          for (const RectPt& box : key.pages[index]) {
            PaintKeyEntry(page, problems[next], static_cast<int>(next) + 1, box, key);
            ++next;
          }
        }
        PaintKeyFooter(page, settings.paper, settings.seed, p + 1, keyPages);
      }
    }
    if (!painter.end()) return {{}, QStringLiteral("the PDF writer did not finish")};
  }
  std::string bytes = buffer.data().toStdString();
  if (!FixCreationDate(bytes, settings.createdAt)) return {{}, QStringLiteral("the PDF has no creation date to fix")};
  return {QByteArray::fromStdString(bytes), {}};
}

}  // namespace curvata
