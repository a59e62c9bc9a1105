// The icon the build renders into the program: every size, drawn in the graphs' colours.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPixmap>

#include "ui/qt/app_icon.h"

namespace curvata {
namespace {

TEST(AppIcon, CarriesEverySizeTheDesktopAsksFor) {
  const QIcon icon = AppIcon();
  ASSERT_FALSE(icon.isNull()) << "the icon resource is not linked in";
  const QList<QSize> sizes = icon.availableSizes();
  for (int n : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(n, n))) << n << " px";
}

// Small sizes are where a drawing turns to mush: the three curves and the axes must
// still each have pixels of their own colour.
TEST(AppIcon, ShowsTheThreeCurvesOnBlackAxesEvenAtSixteenPixels) {
  struct Ink {
    const char* name;
    bool (*matches)(const QColor&);
  };
  const Ink inks[] = {
      {"red curve", [](const QColor& c) { return c.red() > 200 && c.green() < 80 && c.blue() < 80; }},
      {"green curve", [](const QColor& c) { return c.green() > 120 && c.red() < 80 && c.blue() < 80; }},
      {"blue curve", [](const QColor& c) { return c.blue() > 200 && c.red() < 80 && c.green() < 80; }},
      {"black axes", [](const QColor& c) { return c.alpha() == 255 && c.lightness() < 40; }},
  };
  for (int size : {16, 256}) {
    const QImage image = AppIcon().pixmap(size, size).toImage();
    ASSERT_EQ(image.size(), QSize(size, size));
    for (const Ink& ink : inks) {
      bool found = false;
      for (int y = 0; y < image.height() && !found; ++y) {
        for (int x = 0; x < image.width() && !found; ++x) found = ink.matches(image.pixelColor(x, y));
      }
      EXPECT_TRUE(found) << ink.name << " at " << size << " px";
    }
  }
}

}  // namespace
}  // namespace curvata
