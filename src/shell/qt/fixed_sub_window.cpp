#include "shell/qt/fixed_sub_window.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace curvata {
namespace {

// What a screen reader learns of a child window: its title, its form as its one child, and
// whether its border can be dragged, which a fixed window's cannot.
class SubWindowAccessible final : public QAccessibleWidget {
 public:
  explicit SubWindowAccessible(QMdiSubWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

  QString text(QAccessible::Text t) const override {
    const QMdiSubWindow* window = Window();
    if (t == QAccessible::Name && window != nullptr && window->accessibleName().isEmpty()) return window->windowTitle();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (const QMdiSubWindow* window = Window()) {
      s.sizeable = window->minimumSize() != window->maximumSize();
      s.movable = !window->isMaximized();
    }
    return s;
  }
  int childCount() const override { return Form() != nullptr ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 && Form() != nullptr ? QAccessible::queryAccessibleInterface(Form()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && Form() != nullptr && child->object() == Form() ? 0 : -1;
  }

 private:
  // Null while the window is being destroyed, when a screen reader may still ask.
  QMdiSubWindow* Window() const { return qobject_cast<QMdiSubWindow*>(object()); }
  QWidget* Form() const { return Window() != nullptr ? Window()->widget() : nullptr; }
};

QAccessibleInterface* SubWindowFactory(const QString& className, QObject* object) {
  auto* window = qobject_cast<QMdiSubWindow*>(object);
  return className == QLatin1String("QMdiSubWindow") && window != nullptr ? new SubWindowAccessible(window) : nullptr;
}

// A closed child window keeps no focus: it goes to the next child window, else to the workspace.
// A child of the window; the window is seen as a plain widget, which it still is while it is
// being destroyed.
class FocusAfterClose final : public QObject {
 public:
  FocusAfterClose(QMdiArea& area, QMdiSubWindow& window) : QObject(&window), area_(area) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != parent() || event->type() != QEvent::Hide) return false;
    QTimer::singleShot(0, &area_, [area = &area_, closed = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
      if (closed != nullptr && !closed->isHidden()) return;  // hidden with the whole frame, not closed
      const QWidget* focus = QApplication::focusWidget();
      if (focus != nullptr && focus->isVisible() && (closed == nullptr || !closed->isAncestorOf(focus))) return;
      for (QMdiSubWindow* other : area->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (other != closed && other->isVisible()) {
          area->setActiveSubWindow(other);
          return;
        }
      }
      area->setFocus();
    });
    return false;
  }

 private:
  QMdiArea& area_;
};

}  // namespace

void SetUpFixedSubWindow(QMdiArea& area, QMdiSubWindow& window, QWidget* form, Qt::WindowFlags buttons) {
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(SubWindowFactory);
    return true;
  }();
  static_cast<void>(factoryInstalled);
  window.setWidget(form);
  window.setAttribute(Qt::WA_DeleteOnClose);
  window.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons);
  area.addSubWindow(&window);
  window.adjustSize();
  window.setFixedSize(window.size());
  new FocusAfterClose(area, window);
  // On X11 the window menu's Close takes Ctrl+W too, and Qt then runs neither of the two.
  if (QMenu* menu = window.systemMenu()) {
    for (QAction* action : menu->actions()) {
      action->setShortcut(QKeySequence());
      if (action->text() == QMdiSubWindow::tr("&Size")) action->setVisible(false);
    }
  }
}

QMdiSubWindow* NewExerciseSubWindow(QMdiArea& area, QWidget* form) {
  auto* window = new QMdiSubWindow;
  SetUpFixedSubWindow(area, *window, form, Qt::WindowCloseButtonHint);
  return window;
}

}  // namespace curvata
