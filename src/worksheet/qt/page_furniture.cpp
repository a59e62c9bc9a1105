/*
 * Places the texts and writing lines that frame the problems and the key. Positions are worked out
 * from the text sizes below, so a larger size also moves what stands under it. In the header, the
 * date field starts from where WritingLine says the name field ended. Both footers pass through
 * PaintFooter, which takes its place from the paper's size instead of a box given by the caller.
 */
#include "worksheet/qt/page_furniture.h"

#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/sheet_texts.h"

namespace curvata {
namespace {

constexpr double kTitlePoints = 16;
constexpr double kLinePoints = 11;
constexpr double kNameRule = 230;  // points of line to write on
constexpr double kDateRule = 120;
constexpr double kRemakePoints = 8;
constexpr double kFooterPoints = 8;
constexpr double kFooterBelowMargin = 18;  // the footer's baseline, below the bottom margin

// A label with a line after it to write on; returns where the line ends.
double WritingLine(PageCanvas& page, PointPt at, const char* label, double rule) {
  const QFont font = SheetFont(kLinePoints);
  const QString text = QString::fromUtf8(Tr(label));
  page.TextAt(at, text, font);
  // The line starts after the label's measured width, so a longer translation shifts it but leaves
  // the room to write unchanged.
  const double start = at.x + page.Width(text, font) + 4;
  // With the label's top at 74, the line lies at 74 + 11 + 2 = 87.
  const double baseline = at.y + kLinePoints + 2;
  page.Rule({start, baseline}, {start + rule, baseline});
  return start + rule;
}

}  // namespace

void PaintSheetHeader(PageCanvas& page, const RectPt& box, const char* title, const char* instructions) {
  page.TextAt({box.x, box.y}, QString::fromUtf8(Tr(title)), SheetFont(kTitlePoints, true));
  const double linesTop = box.y + 2 * kTitlePoints;
  const double nameEnd = WritingLine(page, {box.x, linesTop}, sheet_text::kName, kNameRule);
  WritingLine(page, {nameEnd + 24, linesTop}, sheet_text::kDate, kDateRule);
  // For a box at y 42, the writing lines stand at 42 + 32 = 74 and the instructions start at 74 +
  // 22 + 4 = 100, in 27.5 points of height.
  page.Text({box.x, linesTop + 2 * kLinePoints + 4, box.width, 2.5 * kLinePoints},
            QString::fromUtf8(Tr(instructions)), SheetFont(kLinePoints), Qt::AlignLeft | Qt::TextWordWrap);
}

void PaintKeyTitle(PageCanvas& page, const KeyLayout& layout, const QString& remake) {
  page.TextAt({layout.title.x, layout.title.y}, QString::fromUtf8(Tr(sheet_text::kKeyTitle)),
              SheetFont(layout.titlePoints, true));
  const QFont small = SheetFont(kRemakePoints);
  const double y = layout.title.y + 1.4 * layout.titlePoints;
  page.TextAt({layout.title.x, y}, QString::fromUtf8(Tr(sheet_text::kRemake)), small);
  // The command does not go through Tr, as it has to be typed just as it stands.
  page.TextAt({layout.title.x, y + 1.25 * kRemakePoints}, QString::fromUtf8(sheet_text::kRemakeCommand) + remake,
              small);
}

namespace {

void PaintFooter(PageCanvas& page, Paper paper, const QString& text) {
  const PaperSpec& spec = SpecOf(paper);
  // Text wants the top of its box, so the text size is taken off the baseline's place: on A4,
  // 841.89 - 42 + 18 - 8 = 809.89.
  const double top = spec.height - kMargin + kFooterBelowMargin - kFooterPoints;
  page.Text({kMargin, top, spec.width - 2 * kMargin, 2 * kFooterPoints}, text, SheetFont(kFooterPoints),
            Qt::AlignHCenter | Qt::AlignTop);
}

QString PageOf(const char* label, int pageNumber, int pageCount) {
  return QString::fromStdString(
      Tr(label, {{"page", std::to_string(pageNumber)}, {"pages", std::to_string(pageCount)}}));
}

// A function, not a constant like kGap, so that Tr runs when a footer is painted and not during
// static initialisation.
QString DocumentTitle() { return QString::fromUtf8(Tr(sheet_text::kDocumentTitle)); }

const QString kGap = QStringLiteral("    ");

}  // namespace

void PaintSheetFooter(PageCanvas& page, Paper paper, int pageNumber, int pageCount) {
  PaintFooter(page, paper, DocumentTitle() + kGap + PageOf(sheet_text::kPage, pageNumber, pageCount));
}

void PaintKeyFooter(PageCanvas& page, Paper paper, std::uint32_t seed, int pageNumber, int pageCount) {
  PaintFooter(page, paper,
              DocumentTitle() + kGap + QString::fromStdString(Tr(sheet_text::kSeed, {{"seed", std::to_string(seed)}})) + kGap +
                  PageOf(sheet_text::kKeyPage, pageNumber, pageCount));
}

}  // namespace curvata
