#pragma once
// Keeps what the student works with in sight in a scrolling area (the workspace, or a
// window that scrolls its form): the control that gets the focus, and whatever a window
// says has just appeared. The view moves the least distance that shows it; of what is
// too large to show whole, it shows the start.
#include <QAbstractScrollArea>
#include <QObject>
#include <QRect>

namespace curvata {

class FollowInView final : public QObject {
  Q_OBJECT
 public:
  // Lives as long as `area`.
  explicit FollowInView(QAbstractScrollArea& area);

  // Brings `rect` of `widget`, a shown widget inside the area, into view.
  void Show(const QWidget& widget, const QRect& rect);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFocus(const QWidget* focus);

  QAbstractScrollArea& area_;
};

}  // namespace curvata
