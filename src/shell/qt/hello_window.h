#pragma once
// The welcome window: greets the user at start inside the main window and points
// to the Programs menu. It closes itself once another window of the program
// becomes active, unless that is the About window.
#include <QMdiSubWindow>
#include <cstdint>

#include "ui/screen_info.h"

class QMdiArea;

namespace curvata {

class HelloWindow final : public QMdiSubWindow {
  Q_OBJECT
 public:
  // Loads the window into `area`, places it and shows it.
  HelloWindow(QMdiArea& area, const ScreenInfo& screen);

  // Where the window's words stand on its form: what a view too small for the form shows.
  QRect Words() const;

 private:
  void Deactivate();

  std::int16_t centered_ = 0;  // centered by a Resize once for the window's life
};

}  // namespace curvata
