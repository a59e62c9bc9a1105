/*
 * Scrolls an area by mapping a widget's rectangle into viewport coordinates and adding the shift
 * it needs to each scroll bar's value. Focus changes and viewport resizes both go through
 * ShowFocus, which hands Show only widgets that fit the view.
 */
#include "ui/qt/follow_in_view.h"

#include <QApplication>
#include <QScrollBar>
#include <vector>

#include "ui/scroll_into_view.h"

namespace curvata {

FollowInView::FollowInView(QAbstractScrollArea& area) : QObject(&area) {
  // The signal covers the whole application, so Show drops widgets outside this viewport.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ShowFocus(now); });
  // A view that shrinks, as when its scroll bars come, keeps the focus in sight.
  area.viewport()->installEventFilter(this);
}

bool FollowInView::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) ShowFocus(QApplication::focusWidget());
  // False lets the viewport still handle its own resize.
  return false;
}

// A control, that is: a window's client area with the focus, larger than the view, stays where it is.
void FollowInView::ShowFocus(const QWidget* focus) {
  const QAbstractScrollArea* area = Area();
  if (area == nullptr || focus == nullptr) return;
  const QSize view = area->viewport()->size();
  if (focus->width() <= view.width() && focus->height() <= view.height()) Show(*focus, focus->rect());
}

void FollowInView::Show(const QWidget& widget, const QRect& rect) { Show(widget, rect, {rect}); }

void FollowInView::Show(const QWidget& widget, const QRect& rect, const std::vector<QRect>& parts) {
  QAbstractScrollArea* area = Area();
  if (area == nullptr) return;
  QWidget* viewport = area->viewport();
  if (!widget.isVisible() || !viewport->isAncestorOf(&widget)) return;
  // Mapping to the viewport already includes the current scroll, so the results below are shifts,
  // not absolute positions.
  const int offset = widget.mapTo(viewport, QPoint()).x();
  const auto across = [offset](const QRect& r) {
    // The end is exclusive: left 10 and width 5 give 15, where QRect::right() would give 14.
    return r.isEmpty() ? Span{} : Span{offset + r.left(), offset + r.left() + r.width()};
  };
  std::vector<Span> spans;
  spans.reserve(parts.size());
  for (const QRect& part : parts) spans.push_back(across(part));
  const QRect shown(widget.mapTo(viewport, rect.topLeft()), rect.size());
  QScrollBar* sideways = area->horizontalScrollBar();
  QScrollBar* down = area->verticalScrollBar();
  // QScrollBar clamps the sum to its range.
  sideways->setValue(sideways->value() + ScrollToShowParts(spans, 0, viewport->width()));
  down->setValue(down->value() + ScrollToShow(shown.top(), shown.top() + shown.height(), 0, viewport->height()));
}

}  // namespace curvata
