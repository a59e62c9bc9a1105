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
  const std::string heading = Tr(sheet_text::kProblemLine, {{"position", std::to_string(position)},
                                                             {"number", std::to_string(problem.problem)},
                                                             {"story", problem.story}});
  line(0, QString::fromStdString(heading), SheetFont(layout.textPoints, true));
  line(layout.indent, QString::fromStdString(Tr(sheet_text::kRight, {{"number", std::to_string(problem.right)}})), text);
  for (const WrongPick& pick : problem.wrong) {
    line(layout.indent, QString::fromStdString(pick.line1), text);
    line(2 * layout.indent, QString::fromStdString(pick.line2), text);
  }
}

}  // namespace curvata
