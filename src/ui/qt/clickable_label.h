#pragma once
#include <QLabel>
#include <QMouseEvent>

namespace curvata {

// A label that reports a click (press and release of the left button on it).
// Screen readers can press it too, through its accessible "press" action.
class ClickableLabel final : public QLabel {
  Q_OBJECT
 public:
  explicit ClickableLabel(QWidget* parent = nullptr);
  bool IsClickable() const;

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(e);
  }
};

}  // namespace curvata
