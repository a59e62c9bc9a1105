/*
 * Draws strokes and text through ImageSurface and ImageCaptionBox, then reads the pixels back.
 * RowsOf lists the rows of one image column that hold a given colour, so its size measures a
 * line's thickness and its first entry the position. The pen and the text position carry over
 * between calls until Clear sends them back to (0, 0).
 */
#include "ui/qt/image_surface.h"

#include <gtest/gtest.h>

#include "support/image_rows.h"
#include "ui/qt/image_caption_box.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

using testing::RowsOf;

TEST(ImageSurface, MapsColoursWithRedInTheLowByte) {
  EXPECT_EQ(ToQColor(kRed), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(kBlue), QColor(0, 0, 255));
  EXPECT_EQ(FromQColor(QColor(0, 255, 0)), kGreen);
}

TEST(ImageSurface, DrawsTwoPixelLinesThatStayUntilCleared) {
  ImageSurface surface({100, 60}, 1, 1, kWhite);
  surface.Line({10, 20}, {90, 20}, kRed);
  surface.LineTo({90, 50}, kBlue);
  EXPECT_EQ(surface.Pen(), (PointF{90, 50}));
  const std::vector<int> rows = RowsOf(surface.Image(), 50, kRed);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_LE(std::abs(rows[0] - 20), 1);
  // 60 rows less the 2 red ones; a blended pixel would match neither colour and lower the count.
  EXPECT_EQ(RowsOf(surface.Image(), 50, kWhite).size(), 58u) << "no antialiased fringe";

  surface.Clear();
  EXPECT_EQ(surface.Pen(), (PointF{0, 0}));
  EXPECT_TRUE(RowsOf(surface.Image(), 50, kRed).empty());
}

TEST(ImageSurface, AtDoubleDensityLinesAreFinerGrainedNotScaledUp) {
  ImageSurface surface({100, 60}, 1, 1, kWhite, 2.0);
  EXPECT_EQ(surface.Image().size(), QSize(200, 120));
  surface.Line({10, 20}, {90, 20}, kGreen);
  const std::vector<int> rows = RowsOf(surface.Image(), 100, kGreen);
  ASSERT_EQ(rows.size(), 4u) << "2 logical pixels are 4 device pixels";
  // Logical y = 20 is device row 40, and a pen 4 pixels wide centred there starts near row 38,
  // hence the tolerance of 2.
  EXPECT_LE(std::abs(rows[0] - 40), 2) << "the line keeps its logical position";
}

TEST(ImageSurface, DrawsInItsOwnUnitButKeepsTheLineWidth) {
  // About 0.993 pixels a unit: positions shrink by that factor while the pen stays 2 pixels wide.
  const double unit = (12660.0 / 850.0) / 15.0;
  ImageSurface surface({900, 100}, unit, 1, kWhite);
  surface.Line({850, 10}, {850, 90}, kBlack);
  const QImage& image = surface.Image();
  int columns = 0;
  for (int x = 840; x < 850; ++x) columns += FromQColor(image.pixelColor(x, 50)) == kBlack;
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(FromQColor(image.pixelColor(844, 50)), kBlack);  // 850 units = 844 pixels
}

TEST(ImageSurface, BoxTakesItsSecondCornerRelativeToTheFirst) {
  ImageSurface surface({100, 100}, 1, 1, kWhite);
  surface.Box({20, 30}, {15, 15}, kBlue);
  EXPECT_EQ(surface.Pen(), (PointF{35, 45}));
  // The box spans x = 20 to 35, so column 27 cuts its top and bottom edges; an absolute corner at
  // (15, 15) would leave that column blank.
  EXPECT_FALSE(RowsOf(surface.Image(), 27, kBlue).empty());
  EXPECT_TRUE(RowsOf(surface.Image(), 50, kBlue).empty());
}

TEST(ImageCaptionBox, PrintsLinesDownwardFromTheTextPosition) {
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(12);
  font.setBold(true);
  ImageCaptionBox box({20, 291}, font, kBlack, kWhite);
  const float height = box.TextHeight("speed");
  EXPECT_GT(height, 10);
  EXPECT_LT(box.TextWidth("i"), box.TextWidth("m"));
  box.SetTextPos({3, 100});
  box.PrintLine("m");
  EXPECT_EQ(box.TextPos(), (PointF{0, 100 + height}));
  const auto inked = [&box] {
    // Counts whatever is not exactly the white background, so softened glyph edges count too.
    int n = 0;
    for (int x = 0; x < box.Image().width(); ++x) n += box.Image().height() - static_cast<int>(RowsOf(box.Image(), x, kWhite).size());
    return n;
  };
  EXPECT_GT(inked(), 20);
  box.Clear();
  EXPECT_EQ(box.TextPos(), (PointF{0, 0}));
  EXPECT_EQ(inked(), 0);
}

}  // namespace
}  // namespace curvata
