#pragma once
// The About window: a modal window of its own with the product's name, its version
// and a few lines of information. OK, Enter, the close box or another window of the
// program taking the activation close it.
#include <QDialog>
#include <cstdint>
#include <functional>

#include "ui/screen_info.h"

namespace curvata {

class AboutDialog final : public QDialog {
  Q_OBJECT
 public:
  // Loads the window and places it; `centered` is the window object's Resize flag,
  // which outlives each load. `client` gives the main window's client area.
  AboutDialog(QWidget* parent, std::int16_t& centered, std::function<QSize()> client, const ScreenInfo& screen);

 protected:
  void changeEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace curvata
