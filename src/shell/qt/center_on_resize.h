#pragma once
#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "shell/qt/qt_placement.h"

namespace curvata {

// Runs CenterWindowOnce at every Resize of a window. With a flag, the window is
// centered once for the flag's lifetime; without, at every Resize in the normal state.
class CenterOnResize final : public QObject {
 public:
  CenterOnResize(QWidget& window, std::int16_t* flag, std::function<QSize()> client, const ScreenInfo& screen)
      : QObject(&window), window_(window), flag_(flag), client_(std::move(client)), screen_(screen) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Resize) {
      std::int16_t fresh = 0;
      CenterWindowOnce(window_, flag_ != nullptr ? *flag_ : fresh, client_(), screen_);
    }
    return false;
  }

 private:
  QWidget& window_;
  std::int16_t* flag_;
  std::function<QSize()> client_;
  ScreenInfo screen_;
};

}  // namespace curvata
