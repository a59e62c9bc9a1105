#pragma once
// Where the problems stand on the worksheet's pages: a grid of cells, each a
// problem's picture scaled from the exercise window, its story and its answer row.
// A problem never runs over a page's end.
#include <vector>

#include "ui/drawing_surface.h"
#include "worksheet/page_geometry.h"
#include "worksheet/paper.h"

namespace curvata {

// The part of the exercise window's drawing a problem shows on paper: the frame,
// its two captions and the number labels, in drawing units.
inline constexpr RectPt kPictureUnits{56, 28, 616, 396};

struct SheetTextSizes {  // points
  double story;
  double caption;
  double number;
  double answer;
};

// What the first page holds above the cells, and what stands under each picture.
struct CellParts {
  double headerHeight;  // points
  int textLines;        // of the story's size
  bool answerRow;
};

inline constexpr CellParts kWhichGraphCells{86, 2, true};
// The axes are the room to draw in: no answer row. The instructions take two lines, in English
// too: the header is a line longer, so that the first graph's number and axis stand clear of them.
inline constexpr CellParts kDrawCells{99, 2, false};

struct ProblemCell {
  RectPt picture;  // kPictureUnits on the page
  double scale;    // points per drawing unit
  RectPt story;
  RectPt answer;  // "Which graph?" and the boxes to tick; no height where the cell has none
};

struct SheetPage {
  bool header = false;  // the title, the name and date lines and the instructions
  std::vector<ProblemCell> cells;  // the page's problems, in order
};

struct SheetLayout {
  SheetTextSizes text;
  RectPt header;
  std::vector<SheetPage> pages;
};

// `perPage` is 2 or 4.
SheetLayout LayOutSheet(Paper paper, int perPage, int problemCount, const CellParts& parts = kWhichGraphCells);

// A point of the exercise window's drawing, in drawing units, on the page.
PointPt OnPage(const ProblemCell& cell, PointF unit);

}  // namespace curvata
