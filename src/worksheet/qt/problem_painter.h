#pragma once
// One problem in its cell: the program's drawing of the axes and the three
// numbered curves, the numbers beside the curves, the captions, the story and
// "Which graph?" with a box to tick for each number.
#include <QFont>

#include "worksheet/qt/page_canvas.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_problem.h"

namespace curvata {

// The axis captions' font, in which the vertical caption is also measured.
QFont CaptionFont(const SheetTextSizes& sizes);

// `position`: the problem's number on the sheet, from 1.
void PaintProblem(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                  const SheetTextSizes& sizes);

}  // namespace curvata
