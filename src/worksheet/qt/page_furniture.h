#pragma once
// What stands on the sheet's pages besides the problems: the title with the name
// and date lines and the instructions, the key's title, and a footer with the page
// number. The seed stands on the key only: with it, anyone could remake the key.
#include <QString>
#include <cstdint>

#include "worksheet/key_layout.h"
#include "worksheet/paper.h"
#include "worksheet/qt/page_canvas.h"

namespace curvata {

// `title` and `instructions`: the sheet's own, untranslated.
void PaintSheetHeader(PageCanvas& page, const RectPt& box, const char* title, const char* instructions);
// `remake`: the options that make the same worksheet again.
void PaintKeyTitle(PageCanvas& page, const KeyLayout& layout, const QString& remake);
// The student pages and the key are numbered apart, so that a student's copy says nothing of a key.
void PaintSheetFooter(PageCanvas& page, Paper paper, int pageNumber, int pageCount);
void PaintKeyFooter(PageCanvas& page, Paper paper, std::uint32_t seed, int pageNumber, int pageCount);

}  // namespace curvata
