#pragma once
// What stands on the sheet's pages besides the problems: the title with the name
// and date lines and the instructions, the key's title, and a footer with the
// seed and the page number.
#include <QString>
#include <cstdint>

#include "worksheet/key_layout.h"
#include "worksheet/paper.h"
#include "worksheet/qt/page_canvas.h"

namespace curvata {

void PaintSheetHeader(PageCanvas& page, const RectPt& box);
// `remake`: the options that make the same file again.
void PaintKeyTitle(PageCanvas& page, const KeyLayout& layout, const QString& remake);
void PaintFooter(PageCanvas& page, Paper paper, std::uint32_t seed, int pageNumber, int pageCount);

}  // namespace curvata
