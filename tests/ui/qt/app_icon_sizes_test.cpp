// The icon decodes its sizes only when asked, yet every pixmap it gives is the one Qt's own
// icon would give from all the sizes at once.
#include <gtest/gtest.h>

#include <QDir>
#include <QIcon>
#include <QImage>
#include <algorithm>

#include "ui/qt/app_icon.h"

namespace curvata {
namespace {

TEST(AppIconSizes, EveryRequestedSizeMatchesTheIconBuiltFromAllFiles) {
  const QDir files(QStringLiteral(":/icons/app"));
  QIcon everySize;
  for (const QString& name : files.entryList(QDir::Files)) everySize.addFile(files.filePath(name));
  ASSERT_FALSE(everySize.availableSizes().isEmpty());
  const QIcon icon = AppIcon();
  const auto sorted = [](QList<QSize> sizes) {
    std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    return sizes;
  };
  EXPECT_EQ(sorted(icon.availableSizes()), sorted(everySize.availableSizes()));
  // Exact sizes, sizes between two files, and sizes beyond the largest, in a scrambled order.
  for (int side : {48, 20, 256, 16, 100, 24, 300, 33, 128, 64, 32}) {
    const QSize size(side, side);
    EXPECT_EQ(icon.actualSize(size), everySize.actualSize(size)) << side;
    EXPECT_EQ(icon.pixmap(size).toImage(), everySize.pixmap(size).toImage()) << side;
  }
}

}  // namespace
}  // namespace curvata
