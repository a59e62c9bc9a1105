#pragma once
// One entry of the answer key: the problem, the right number, and for each wrong
// number the two lines the practice shows when it is picked; for a draw sheet, the
// story's graph with its outline in words.
#include "worksheet/key_layout.h"
#include "worksheet/qt/page_canvas.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_problem.h"

namespace curvata {

// `position`: the problem's number on the sheet, from 1.
void PaintKeyEntry(PageCanvas& page, const SheetProblem& problem, int position, const RectPt& box,
                   const KeyLayout& layout);
void PaintDrawKeyEntry(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                       const SheetTextSizes& sizes);

}  // namespace curvata
