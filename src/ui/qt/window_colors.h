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
  QPalette Apply(QPalette palette) const {
    for (auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, background);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) palette.setColor(role, text);
    return palette;
  }
};

}  // namespace curvata
