#pragma once
#include <QEvent>
#include <QObject>
#include <QWindow>
#include <functional>
#include <utility>

namespace curvata {

// Runs `fn` once, when `window` is first exposed on the screen. By then the
// window manager has given a maximised frame its size, which a window about to
// center itself in it must know.
class OnFirstExpose final : public QObject {
 public:
  OnFirstExpose(QWindow& window, std::function<void()> fn) : QObject(&window), fn_(std::move(fn)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      fn_();
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> fn_;
};

}  // namespace curvata
