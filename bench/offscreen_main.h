#pragma once
// The main of a Google Benchmark program that draws with Qt: offscreen unless a platform is set.
// `App` is QApplication where the benchmark makes widgets.
#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace curvata::bench {

template <class App = QGuiApplication>
int RunOffscreenBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace curvata::bench
