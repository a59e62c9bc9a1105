#include "ui/qt/follow_in_view.h"

#include <QApplication>
#include <QScrollBar>

#include "ui/scroll_into_view.h"

namespace curvata {

FollowInView::FollowInView(QAbstractScrollArea& area) : QObject(&area), area_(area) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocus(now); });
  // A view that shrinks, as when its scroll bars come, keeps the focus in sight.
  area.viewport()->installEventFilter(this);
}

bool FollowInView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == area_.viewport() && event->type() == QEvent::Resize) ShowFocus(QApplication::focusWidget());
  return false;
}

// A control, that is: a window's client area with the focus, larger than the view, stays where it is.
void FollowInView::ShowFocus(const QWidget* focus) {
  const QSize view = area_.viewport()->size();
  if (focus != nullptr && focus->width() <= view.width() && focus->height() <= view.height()) {
    Show(*focus, focus->rect());
  }
}

void FollowInView::Show(const QWidget& widget, const QRect& rect) {
  QWidget* viewport = area_.viewport();
  if (!widget.isVisible() || !viewport->isAncestorOf(&widget)) return;
  const QRect shown(widget.mapTo(viewport, rect.topLeft()), rect.size());
  QScrollBar* across = area_.horizontalScrollBar();
  QScrollBar* down = area_.verticalScrollBar();
  across->setValue(across->value() + ScrollToShow(shown.left(), shown.left() + shown.width(), 0, viewport->width()));
  down->setValue(down->value() + ScrollToShow(shown.top(), shown.top() + shown.height(), 0, viewport->height()));
}

}  // namespace curvata
