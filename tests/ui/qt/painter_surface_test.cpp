#include "ui/qt/painter_surface.h"

#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "support/image_rows.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

using testing::RowsOf;

// Drawing units of 4 device pixels, the origin moved to (8, 12): a line is 2 units, 8 pixels, wide.
TEST(PainterSurface, DrawsTwoUnitLinesAtThePagesScaleAndClearsOnlyItsBounds) {
  QImage image(200, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    PainterSurface surface(painter, QTransform(4, 0, 0, 4, 8, 12), QRectF(0, 0, 40, 20), kWhite);
    surface.Line({2, 5}, {30, 5}, kRed);
    surface.LineTo({30, 15}, kBlue);
    EXPECT_EQ(surface.Pen(), (PointF{30, 15}));
    surface.Box({34, 4}, {2, 2}, kGreen);
  }
  // y = 5 units is pixel 32; the 8-pixel pen covers 28 to 35.
  EXPECT_EQ(RowsOf(image, 60, kRed), (std::vector<int>{28, 29, 30, 31, 32, 33, 34, 35}));
  EXPECT_EQ(FromQColor(image.pixelColor(128, 60)), kBlue);   // x = 30 units
  EXPECT_EQ(FromQColor(image.pixelColor(144, 28)), kGreen);  // the box's corner at (34, 4)

  {
    QPainter painter(&image);
    PainterSurface surface(painter, QTransform(4, 0, 0, 4, 8, 12), QRectF(0, 0, 20, 20), kWhite);
    surface.Clear();
  }
  EXPECT_TRUE(RowsOf(image, 60, kRed).empty());
  EXPECT_FALSE(RowsOf(image, 100, kRed).empty()) << "right of the bounds the line stays";
}

}  // namespace
}  // namespace curvata
