/*
 * Fills a child window of the workspace with the welcome form, places it, shows it and closes it
 * when activation goes elsewhere. Two signals lead to Deactivate: the workspace's for another
 * child window, the application's for another top-level window. The window deletes itself on
 * closing, so a pointer to it must not be kept past that.
 */
#include "shell/qt/hello_window.h"

#include <QApplication>
#include <QMdiArea>
#include <QWindow>

#include "shell/qt/center_on_resize.h"
#include "shell/qt/fixed_sub_window.h"
#include "shell/qt/form_label.h"
#include "shell/qt/qt_placement.h"
#include "shell/qt/window_tag.h"
#include "ui/qt/font_aliases.h"
#include "ui/qt/form_geometry.h"
#include "ui/qt/label_words.h"
#include "ui/qt/window_colors.h"

namespace curvata {

HelloWindow::HelloWindow(QMdiArea& area, const ScreenInfo& screen) {
  const FixedForm& table = WelcomeForm();
  setObjectName(QString::fromLatin1(table.name));
  QWidget* form = CreateFixedForm(table, screen);
  setWindowTitle(QString::fromUtf8(Tr(table.caption)));
  SetUpFixedSubWindow(area, *this, form, Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

  // Load
  const auto client = [&area] { return ClientArea(area); };
  PlaceWindow(*this, client(), screen);
  new CenterOnResize(*this, &centered_, client, screen);

  // Null means that no child window is active now, which is no reason to close.
  connect(&area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* active) {
    if (active != nullptr && active != this) Deactivate();
  });
  // Menus take the focus but leave the frame the active window.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
    const QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != window()) Deactivate();
  });
  show();
}

QRect HelloWindow::Words() const {
  QRect words;
  // Uniting with the null starting rectangle yields the other one, so no corner at 0,0 creeps in.
  for (const QLabel* label : widget()->findChildren<QLabel*>()) words |= WordsOf(*label).translated(label->pos());
  return words;
}

void HelloWindow::Deactivate() {
  if (HasTag(QApplication::activeWindow(), AboutForm().name)) return;
  close();
}

}  // namespace curvata
