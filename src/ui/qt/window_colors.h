#pragma once
#include <QColor>
#include <QPalette>

namespace curvata {

// The window background and text colours the program draws with. They stay light
// under a dark desktop theme: the graphs draw black axes on the background.
struct WindowColors {
  QColor background;
  QColor text;

  static WindowColors Light() { return {QColor(Qt::white), QColor(Qt::black)}; }
  // A whole light palette, buttons included, whatever the desktop's palette is.
  QPalette Palette() const {
    QPalette palette(QColor(0xef, 0xef, 0xef), background);
    palette.setColor(QPalette::Base, background);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
    return palette;
  }
};

}  // namespace curvata
