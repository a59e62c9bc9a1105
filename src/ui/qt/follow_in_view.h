#pragma once
// Keeps what the student works with in sight in a scrolling area (the workspace, or a
// window that scrolls its form): the control that gets the focus, and whatever a window
// says has just appeared. The view moves the least distance that shows it; of what is
// too large to show whole, it shows the start.
#include <QAbstractScrollArea>
#include <QObject>
#include <QRect>
#include <vector>

namespace curvata {

class FollowInView final : public QObject {
  Q_OBJECT
 public:
  // A child of `area`, so it lives as long as the area.
  explicit FollowInView(QAbstractScrollArea& area);

  // Brings `rect` of `widget`, a shown widget inside the area, into view.
  void Show(const QWidget& widget, const QRect& rect);
  // The same down the area; across it, as many of `parts` (in `widget`'s coordinates, in their
  // order of importance) as fit together.
  void Show(const QWidget& widget, const QRect& rect, const std::vector<QRect>& parts);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The area, or null once it is being destroyed, when the focus still moves among its widgets.
  QAbstractScrollArea* Area() const { return qobject_cast<QAbstractScrollArea*>(parent()); }
  void ShowFocus(const QWidget* focus);
};

}  // namespace curvata
