/*
 * Lays out worksheets and answer keys for each paper size and checks the resulting rectangles,
 * with y growing down the page. Inside and Overlap carry the geometry: a problem or key entry must
 * sit within the paper's margins and clear of its neighbours. Running totals across the pages then
 * compare the number of items placed with the number asked for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "worksheet/key_layout.h"
#include "worksheet/sheet_layout.h"

namespace curvata {
namespace {

bool Inside(const RectPt& r, const RectPt& area) {
  // The slack of 1e-9 keeps rounding in the layout sums from failing a rectangle that ends right
  // on the margin.
  return r.x >= area.x - 1e-9 && r.y >= area.y - 1e-9 && r.x + r.width <= area.x + area.width + 1e-9 &&
         r.Bottom() <= area.Bottom() + 1e-9;
}

bool Overlap(const RectPt& a, const RectPt& b) {
  // Strict comparisons let rectangles share an edge: one ending at y = 100 does not overlap one
  // starting there.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.Bottom() && b.y < a.Bottom();
}

RectPt Printable(Paper paper) {
  const PaperSpec& spec = SpecOf(paper);
  return {kMargin, kMargin, spec.width - 2 * kMargin, spec.height - 2 * kMargin};
}

// The whole of a problem: its picture, its story and its answer row.
RectPt Whole(const ProblemCell& c) { return {c.picture.x, c.picture.y, c.picture.width, c.answer.Bottom() - c.picture.y}; }

// The sheets that ask which graph, the draw sheets, and the draw sheets' keys.
TEST(SheetLayout, EveryProblemStandsWholeOnItsPageBelowTheHeaderAndApartFromTheOthers) {
  for (const CellParts& parts : {kWhichGraphCells, kDrawCells, kDrawKeyCells}) {
    for (const PaperSpec& paper : kPapers) {
      for (int perPage : {2, 4}) {
        for (int count = 1; count <= 20; ++count) {
          const SheetLayout layout = LayOutSheet(paper.paper, perPage, count, parts);
          EXPECT_DOUBLE_EQ(layout.header.height, parts.headerHeight);
          // Rounds up so that a partly filled last page counts: 5 problems at 4 a page give (5 +
          // 3) / 4 = 2.
          ASSERT_EQ(layout.pages.size(), static_cast<std::size_t>((count + perPage - 1) / perPage));
          int placed = 0;
          for (std::size_t i = 0; i < layout.pages.size(); ++i) {
            const SheetPage& page = layout.pages[i];
            EXPECT_EQ(page.header, i == 0);
            EXPECT_LE(page.cells.size(), static_cast<std::size_t>(perPage));
            for (std::size_t a = 0; a < page.cells.size(); ++a) {
              const ProblemCell& cell = page.cells[a];
              EXPECT_TRUE(Inside(Whole(cell), Printable(paper.paper))) << paper.name << " page " << i;
              if (page.header) {
                EXPECT_FALSE(Overlap(Whole(cell), layout.header));
              }
              EXPECT_NEAR(cell.picture.width / cell.scale, kPictureUnits.width, 1e-9);
              EXPECT_NEAR(cell.picture.height / cell.scale, kPictureUnits.height, 1e-9);
              // Later pages have no header, yet they must keep the first page's scale, so graphs
              // are the same size throughout a worksheet.
              EXPECT_DOUBLE_EQ(cell.scale, layout.pages[0].cells[0].scale);
              for (std::size_t b = a + 1; b < page.cells.size(); ++b) EXPECT_FALSE(Overlap(Whole(cell), Whole(page.cells[b])));
            }
            placed += static_cast<int>(page.cells.size());
          }
          EXPECT_EQ(placed, count);
        }
      }
    }
  }
}

TEST(SheetLayout, TheFrameMapsOntoThePictureCornerToCorner) {
  // The last of four cells, so the mapping has to apply the cell's own offset as well as its
  // scale.
  const ProblemCell cell = LayOutSheet(Paper::A4, 4, 4).pages[0].cells[3];
  const PointPt topLeft = OnPage(cell, {56, 28});
  const PointPt bottomRight = OnPage(cell, {672, 424});
  EXPECT_DOUBLE_EQ(topLeft.x, cell.picture.x);
  EXPECT_DOUBLE_EQ(topLeft.y, cell.picture.y);
  EXPECT_NEAR(bottomRight.x, cell.picture.x + cell.picture.width, 1e-9);
  EXPECT_NEAR(bottomRight.y, cell.picture.y + cell.picture.height, 1e-9);
}

TEST(KeyLayout, EntriesFollowTheTitleAndNeverRunOverAPage) {
  for (const PaperSpec& paper : kPapers) {
    for (int count : {1, 7, 20}) {
      const KeyLayout key = LayOutKey(paper.paper, count);
      int placed = 0;
      for (std::size_t i = 0; i < key.pages.size(); ++i) {
        ASSERT_FALSE(key.pages[i].empty());
        for (const RectPt& entry : key.pages[i]) {
          EXPECT_TRUE(Inside(entry, Printable(paper.paper)));
          EXPECT_DOUBLE_EQ(entry.height, kKeyEntryLines * key.lineHeight);
          // The title takes up space on the first page only, so entries on later pages may use the
          // same area.
          if (i == 0) {
            EXPECT_FALSE(Overlap(entry, key.title));
          }
        }
        // Entries run down the page in order and may touch, but none starts above the end of the
        // one before.
        for (std::size_t a = 1; a < key.pages[i].size(); ++a) EXPECT_LE(key.pages[i][a - 1].Bottom(), key.pages[i][a].y);
        placed += static_cast<int>(key.pages[i].size());
      }
      EXPECT_EQ(placed, count);
    }
  }
}

}  // namespace
}  // namespace curvata
