#pragma once
// One round of opening and closing every window of the program: the exercise
// window in each program, the welcome window and the About window. Used to show
// that windows leave nothing behind when they close.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "exercise/qt/exercise_form.h"
#include "shell/qt/hello_window.h"
#include "shell/qt/main_window.h"

namespace curvata::testing {

// Lets closed windows go: Qt deletes them from the event loop.
inline void Settle() {
  QApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void CloseActive(MainWindow& window) {
  window.mdiArea()->closeActiveSubWindow();
  Settle();
}

inline void WindowCycle(MainWindow& window, const ScreenInfo& screen) {
  // Each program does a little work before it closes: the first lesson step, or answers.
  window.OpenExercise(1);
  QTest::mouseClick(window.exerciseForm()->Widget(Control::btnTallerShorter, 0), Qt::LeftButton);
  QTest::keyClick(window.exerciseForm(), Qt::Key_Return);
  CloseActive(window);
  window.OpenExercise(2);
  for (char key : {'1', '2', '3'}) QTest::keyClick(window.exerciseForm(), key);
  QTest::keyClick(window.exerciseForm(), Qt::Key_Return);
  CloseActive(window);
  new HelloWindow(*window.mdiArea(), screen);
  Settle();
  CloseActive(window);
  QTimer::singleShot(0, [] {
    if (QWidget* about = QApplication::activeModalWidget()) {
      QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    }
  });
  window.ShowAbout();
  Settle();
}

// What the program holds on to: its objects and its widgets.
struct Holdings {
  qsizetype objects = 0;
  qsizetype widgets = 0;
  friend bool operator==(const Holdings&, const Holdings&) = default;
};

inline Holdings HoldingsOf(const MainWindow& window) {
  return {window.findChildren<QObject*>().size(), QApplication::allWidgets().size()};
}

}  // namespace curvata::testing
