// Opens and closes every window of the program many times and prints the resident
// memory and the objects held as it goes, to show that they stay flat.
// Usage: QT_QPA_PLATFORM=offscreen window_cycles [rounds] [large|small] [nocache]
//   small: the small screen's layout; nocache: without Qt's pixmap cache, which keeps
//   up to 10 MB of drawn button faces and icons and so hides a flat line under its own.
// Under valgrind: valgrind --leak-check=full window_cycles 100
#include <malloc.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmapCache>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>

#include "support/window_cycle.h"
#include "ui/qt/app_icon.h"

namespace {

long ResidentKiB() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // As the program does: without an icon of its own each new window's title bar
  // draws a fresh copy of the style's icon into Qt's pixmap cache, up to its limit.
  QApplication::setWindowIcon(curvata::AppIcon());
  int rounds = 5000;
  bool small = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "small" || arg == "large") {
      small = arg == "small";
    } else if (arg == "nocache") {
      QPixmapCache::setCacheLimit(0);
    } else if (std::isdigit(static_cast<unsigned char>(arg[0]))) {
      rounds = std::atoi(argv[i]);
    } else {
      std::fprintf(stderr, "usage: window_cycles [rounds] [large|small] [nocache]\n");
      return 2;
    }
  }
  const curvata::ScreenInfo screen = small ? curvata::ScreenInfo{800, 600, 15, 15} : curvata::ScreenInfo{1280, 1024, 15, 15};
  curvata::ClockRandomSource random;
  curvata::MainWindow window(screen, random);
  window.resize(1280, 1000);
  window.show();
  curvata::testing::Settle();
  for (int round = 1; round <= rounds; ++round) {
    curvata::testing::WindowCycle(window, screen);
    if (round == 1 || round == 10 || round % 100 == 0 || round == rounds) {
      const curvata::testing::Holdings held = curvata::testing::HoldingsOf(window);
      std::printf("round %5d: resident %6ld KiB, heap in use %6zu KiB, objects %lld, widgets %lld\n", round,
                  ResidentKiB(), mallinfo2().uordblks / 1024, static_cast<long long>(held.objects),
                  static_cast<long long>(held.widgets));
      std::fflush(stdout);
    }
  }
  return 0;
}
