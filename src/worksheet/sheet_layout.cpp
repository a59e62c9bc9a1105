/*
 * Divides the paper into equal cells and fills them row by row, page after page. One scale is
 * worked out from the tightest case, the first page with its header, and used for every cell, so
 * that all pictures are the same size. The same scale later carries points of the drawing onto the
 * page.
 */
#include "worksheet/sheet_layout.h"

#include <algorithm>

namespace curvata {
namespace {

struct Grid {
  int perPage;
  int columns;
  int rows;
  SheetTextSizes text;
};

// In each row perPage equals columns times rows; otherwise cells would run off the page or leave
// rows empty.
constexpr Grid kGrids[] = {
    {2, 1, 2, {12, 10, 11, 12}},
    {4, 2, 2, {10, 8, 9, 10}},
};

constexpr double kColumnGap = 18;
constexpr double kRowGap = 14;
constexpr double kLeading = 1.25;
constexpr double kStoryGap = 4;
constexpr double kAnswerRowLeading = 1.8;

// A count without a grid gets the last one, four to a page, so the step from page to page is never
// zero.
const Grid& GridFor(int perPage) {
  const auto* it = std::find_if(std::begin(kGrids), std::end(kGrids), [&](const Grid& g) { return g.perPage == perPage; });
  return it == std::end(kGrids) ? kGrids[std::size(kGrids) - 1] : *it;
}

}  // namespace

SheetLayout LayOutSheet(Paper paper, int perPage, int problemCount, const CellParts& parts) {
  const PaperSpec& spec = SpecOf(paper);
  const Grid& grid = GridFor(perPage);
  const double contentWidth = spec.width - 2 * kMargin;
  const double contentHeight = spec.height - 2 * kMargin;
  const double columnWidth = (contentWidth - (grid.columns - 1) * kColumnGap) / grid.columns;
  // The first page's rows are shorter by the header; every page uses the same scale.
  const double rowHeight = (contentHeight - parts.headerHeight - (grid.rows - 1) * kRowGap) / grid.rows;
  // At four a page with two lines and an answer row: 2 * 1.25 * 10 = 25 for the story, 1.8 * 10 =
  // 18 for the answer, and 47 points with the gap.
  const double storyHeight = parts.textLines * kLeading * grid.text.story;
  const double answerHeight = parts.answerRow ? kAnswerRowLeading * grid.text.answer : 0;
  const double textHeight = kStoryGap + storyHeight + answerHeight;
  // The tighter of width and height decides, which keeps the picture's proportions and leaves room
  // for the text.
  const double scale =
      std::min(columnWidth / kPictureUnits.width, (rowHeight - textHeight) / kPictureUnits.height);
  const double pictureWidth = kPictureUnits.width * scale;
  const double pictureHeight = kPictureUnits.height * scale;

  SheetLayout layout{grid.text, {kMargin, kMargin, contentWidth, parts.headerHeight}, {}};
  for (int first = 0; first < problemCount; first += grid.perPage) {
    SheetPage page;
    page.header = first == 0;
    const double top = kMargin + (page.header ? parts.headerHeight : 0);
    // The last page takes what is left: five problems at four a page give pages of 4 and 1.
    const int count = std::min(grid.perPage, problemCount - first);
    for (int i = 0; i < count; ++i) {
      const int row = i / grid.columns;
      const int column = i % grid.columns;
      // Centres the picture where the height set the scale; where the width did, the added half is
      // zero.
      const double x = kMargin + column * (columnWidth + kColumnGap) + (columnWidth - pictureWidth) / 2;
      // Each row starts its share of the page; what the cell leaves below is room to work.
      const double y = top + row * (rowHeight + kRowGap);
      const RectPt picture{x, y, pictureWidth, pictureHeight};
      const RectPt story{x, picture.Bottom() + kStoryGap, pictureWidth, storyHeight};
      const RectPt answer{x, story.Bottom(), pictureWidth, answerHeight};
      page.cells.push_back({picture, scale, story, answer});
    }
    layout.pages.push_back(std::move(page));
  }
  return layout;
}

PointPt OnPage(const ProblemCell& cell, PointF unit) {
  // The picture's own corner is taken off first: unit (56, 28) lands on the cell's top left, (672,
  // 424) on its bottom right.
  return {cell.picture.x + (unit.x - kPictureUnits.x) * cell.scale,
          cell.picture.y + (unit.y - kPictureUnits.y) * cell.scale};
}

}  // namespace curvata
