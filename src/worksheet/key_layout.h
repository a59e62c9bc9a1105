#pragma once
// Where the answer key's entries stand: one column of entries after a title,
// on pages of their own; an entry never runs over a page's end.
#include <vector>

#include "worksheet/page_geometry.h"
#include "worksheet/paper.h"
#include "worksheet/sheet_layout.h"

namespace curvata {

// The problem with its story, the right number, and two lines for each of the two wrong numbers.
inline constexpr int kKeyEntryLines = 6;

struct KeyLayout {
  double titlePoints;
  double textPoints;
  double lineHeight;
  double indent;  // of every line after an entry's first
  RectPt title;   // on the key's first page
  std::vector<std::vector<RectPt>> pages;  // each page's entries, in order
};

KeyLayout LayOutKey(Paper paper, int problemCount);

// The title and the two lines that say how to make the sheet again.
inline constexpr double kKeyTitleHeight = 50;
// A draw sheet's key shows each story's graph, in cells as the sheet's, after the key's title:
// under each graph the entry's heading and the graph in words.
inline constexpr CellParts kDrawKeyCells{kKeyTitleHeight, 5, false};

}  // namespace curvata
