// Opens and closes every window of the program many times and prints the resident
// memory and the objects held as it goes, to show that they stay flat.
// Usage: QT_QPA_PLATFORM=offscreen window_cycles [rounds] [small]
// Under valgrind: valgrind --leak-check=full window_cycles 100
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "support/window_cycle.h"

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
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 5000;
  const bool small = argc > 2 && std::strcmp(argv[2], "small") == 0;
  const curvata::ScreenInfo screen = small ? curvata::ScreenInfo{800, 600, 15, 15} : curvata::ScreenInfo{1280, 1024, 15, 15};
  curvata::MainWindow window(screen);
  window.resize(1280, 1000);
  window.show();
  curvata::testing::Settle();
  for (int round = 1; round <= rounds; ++round) {
    curvata::testing::WindowCycle(window, screen);
    if (round == 1 || round == 10 || round % 100 == 0 || round == rounds) {
      const curvata::testing::Holdings held = curvata::testing::HoldingsOf(window);
      std::printf("round %5d: resident %6ld KiB, objects %lld, widgets %lld\n", round, ResidentKiB(),
                  static_cast<long long>(held.objects), static_cast<long long>(held.widgets));
      std::fflush(stdout);
    }
  }
  return 0;
}
