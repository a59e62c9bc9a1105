#include "shell/qt/first_paint_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <cstdlib>

namespace curvata {
namespace {

class FirstPaintProbe final : public QObject {
 public:
  FirstPaintProbe(const QString& name, QObject* parent) : QObject(parent), name_(name) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && watched->objectName() == name_) {
      seen_ = true;
      // The paint pass flushes the frame before the event loop takes the next posted call.
      // Teardown is not start-up: leave at once.
      QMetaObject::invokeMethod(this, [] { std::_Exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QString name_;
  bool seen_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked(const QString& name) {
  if (qEnvironmentVariableIntValue("CURVATA_EXIT_AFTER_FIRST_PAINT") != 1) return;
  QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(name, QCoreApplication::instance()));
}

}  // namespace curvata
