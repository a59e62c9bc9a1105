#include "worksheet/qt/key_painter.h"

#include <QString>

#include "worksheet/qt/sheet_fonts.h"
#include "worksheet/sheet_texts.h"

namespace curvata {

void PaintKeyEntry(PageCanvas& page, const SheetProblem& problem, int position, const RectPt& box,
                   const KeyLayout& layout) {
  const QFont text = SheetFont(layout.textPoints);
  double y = box.y;
  const auto line = [&](double indent, const QString& s, const QFont& font) {
    page.TextAt({box.x + indent, y}, s, font);
    y += layout.lineHeight;
  };
  line(0,
       QString::number(position) + ". " + sheet_text::kProblem + QString::number(problem.problem) + ": " +
           QString::fromStdString(problem.story),
       SheetFont(layout.textPoints, true));
  line(layout.indent, sheet_text::kRight + QString::number(problem.right), text);
  for (const WrongPick& pick : problem.wrong) {
    line(layout.indent, QString::fromStdString(pick.line1), text);
    line(2 * layout.indent, QString::fromStdString(pick.line2), text);
  }
}

}  // namespace curvata
