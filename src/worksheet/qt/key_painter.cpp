/*
 * Prints an answer key entry in one of two forms: lines of text with the right number and the
 * replies to the wrong ones, or a redrawn graph with its outline in words. Both use the same
 * Heading. The text form steps down from the top of its box, while the graph form borrows the
 * problem painter's functions and sets its words in the cell's story area.
 */
#include "worksheet/qt/key_painter.h"

#include <QString>

#include "worksheet/printed_curves.h"
#include "worksheet/qt/problem_painter.h"
#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/sheet_texts.h"

namespace curvata {
namespace {

// "3. Problem 13: A burning candle."
QString Heading(const SheetProblem& problem, int position) {
  return QString::fromStdString(Tr(sheet_text::kProblemLine, {{"position", std::to_string(position)},
                                                              {"number", std::to_string(problem.problem)},
                                                              {"story", problem.story}}));
}

}  // namespace

void PaintKeyEntry(PageCanvas& page, const SheetProblem& problem, int position, const RectPt& box,
                   const KeyLayout& layout) {
  const QFont text = SheetFont(layout.textPoints);
  double y = box.y;
  // Each call moves y down by one lineHeight, and TextAt does not wrap. With two wrong picks an
  // entry takes 2 + 2 * 2 = 6 lines, for which the box needs room.
  const auto line = [&](double indent, const QString& s, const QFont& font) {
    page.TextAt({box.x + indent, y}, s, font);
    y += layout.lineHeight;
  };
  line(0, Heading(problem, position), SheetFont(layout.textPoints, true));
  line(layout.indent, QString::fromStdString(Tr(sheet_text::kRight, {{"number", std::to_string(problem.right)}})), text);
  for (const WrongPick& pick : problem.wrong) {
    line(layout.indent, QString::fromStdString(pick.line1), text);
    // An empty second line still takes its height, so the entries keep an even spacing.
    line(2 * layout.indent, QString::fromStdString(pick.line2), text);
  }
}

void PaintDrawKeyEntry(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                       const SheetTextSizes& sizes) {
  PaintGraph(page, AxesAndStoryGraph(problem.strokes, problem.right), cell);
  PaintAxisCaptions(page, problem, cell, CaptionFont(sizes));
  // The heading, then the graph in words.
  const RectPt& text = cell.story;
  const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  // The heading may wrap, so the outline starts below the height it really took: 14 points used of
  // 60 leave 46.
  const double used = page.Text(text, Heading(problem, position), SheetFont(sizes.story, true), flags);
  page.Text({text.x, text.y + used, text.width, text.height - used}, QString::fromStdString(problem.outline),
            SheetFont(sizes.story), flags);
}

}  // namespace curvata
