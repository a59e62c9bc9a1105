#pragma once
// A widget's font as the form data names it and as the screen shows it: the metric twin of
// the face, the points asked for, and those points in whole pixels at the screen's logical
// resolution.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QWidget>
#include <cmath>
#include <string>

namespace curvata::testing {

struct FontSpecOnScreen {
  const char* twin;
  double points;
  bool bold;
  bool italic = false;
};

inline void ExpectShownFont(const QWidget& widget, const FontSpecOnScreen& want, const std::string& name) {
  const QFontInfo info(widget.font());
  EXPECT_EQ(info.family().toStdString(), want.twin) << name;
  EXPECT_DOUBLE_EQ(widget.font().pointSizeF(), want.points) << name;
  EXPECT_EQ(info.pixelSize(), std::lround(want.points * widget.logicalDpiY() / 72)) << name;
  EXPECT_EQ(info.bold(), want.bold) << name;
  EXPECT_EQ(info.italic(), want.italic) << name;
}

}  // namespace curvata::testing
