#pragma once
#include <QImage>
#include <vector>

#include "ui/qt/qt_color.h"

namespace curvata::testing {

// Device rows of column x that hold `colour`.
inline std::vector<int> RowsOf(const QImage& image, int x, Color colour) {
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    if (FromQColor(image.pixelColor(x, y)) == colour) rows.push_back(y);
  }
  return rows;
}

}  // namespace curvata::testing
