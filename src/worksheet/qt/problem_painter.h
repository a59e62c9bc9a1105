#pragma once
// One problem in its cell: the program's drawing of the axes and the three
// numbered curves, the numbers beside the curves, the captions, the story and
// "Which graph?" with a box to tick for each number; or, on a draw sheet, the axes
// alone to draw on.
#include <QFont>
#include <vector>

#include "worksheet/qt/page_canvas.h"
#include "worksheet/sheet_layout.h"
#include "worksheet/sheet_problem.h"

namespace curvata {

// The axis captions' font, in which the vertical caption is also measured.
QFont CaptionFont(const SheetTextSizes& sizes);

// `strokes` in the cell's picture, the curves in their print colours and patterns.
void PaintGraph(PageCanvas& page, const std::vector<RecordedStroke>& strokes, const ProblemCell& cell);
void PaintAxisCaptions(PageCanvas& page, const SheetProblem& problem, const ProblemCell& cell, const QFont& font);

// `position`: the problem's number on the sheet, from 1.
void PaintProblem(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                  const SheetTextSizes& sizes);
// A draw sheet's problem: the empty axes with their captions, and the story under them.
void PaintDrawProblem(PageCanvas& page, const SheetProblem& problem, int position, const ProblemCell& cell,
                      const SheetTextSizes& sizes);

}  // namespace curvata
