#pragma once
// The main window shown, on the screens the tests use.
#include <QApplication>
#include <QTest>

#include "shell/qt/main_window.h"
#include "support/practice_harness.h"
#include "support/test_screens.h"

namespace curvata {

// `seed` orders the practice problems, so that a session can be played again.
struct Shown {
  explicit Shown(const ScreenInfo& screen, QSize size = {1280, 1000}, std::uint64_t seed = 1)
      : random(seed), window(screen, random) {
    window.resize(size);
    window.show();
    // On a real display the frame is exposed, and so greets the user, only when the server says so.
    static_cast<void>(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }
  SeededRandomSource random;
  MainWindow window;
};

}  // namespace curvata
