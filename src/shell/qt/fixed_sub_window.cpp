#include "shell/qt/fixed_sub_window.h"

#include <QAction>
#include <QMenu>

namespace curvata {

void SetUpFixedSubWindow(QMdiArea& area, QMdiSubWindow& window, QWidget* form, Qt::WindowFlags buttons) {
  window.setWidget(form);
  window.setAttribute(Qt::WA_DeleteOnClose);
  window.setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | buttons);
  area.addSubWindow(&window);
  window.adjustSize();
  window.setFixedSize(window.size());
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
