// Times one frame of the Watch view's sweep on the desktop: the show moved on a sixtieth of a
// second, and its scene and graph painted at the sizes the dialog gives them on a 640 x 480 and a
// 1024 x 768 screen, into an image at pixel ratio 1, 2 or 3 as the window's backing store is. Each
// iteration is the next frame of the next story; "worst" is the slowest frame of all.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <vector>

#include "exercise/qt/watch_form.h"
#include "exercise/problems/problem_bank.h"
#include "offscreen_main.h"

namespace curvata {
namespace {

WatchShow ShowOf(int story) {
  const WatchOffer offer{Control::btnWatch, story, WatchedGraph::Shape, story, kRed};
  return WatchShow(offer, WatchedHeights(offer, Layout::Large, {}), Layout::Large, {});
}

void WatchFrame(benchmark::State& bench) {
  const auto ratio = static_cast<qreal>(bench.range(0));
  const QRect room = bench.range(1) == 0 ? QRect(0, 0, 640, 480) : QRect(0, 0, 1024, 768);
  std::vector<WatchShow> shows;
  for (int story = 1; story <= kProblemCount; ++story) shows.push_back(ShowOf(story));
  // The areas as the dialog lays them out on that screen.
  WatchForm dialog(shows.front(), false, nullptr);
  dialog.setAttribute(Qt::WA_DeleteOnClose, false);
  dialog.FitTo(room);
  dialog.show();
  QApplication::processEvents();
  const auto area = [ratio](const QWidget& view) {
    QImage image(view.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
  };
  QImage scene = area(*dialog.SceneView());
  QImage graph = area(*dialog.GraphView());
  double worst = 0;
  int frame = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    WatchShow& show = shows[static_cast<std::size_t>(frame % kProblemCount)];
    show.SetTime(std::fmod(frame / 60.0, kSweepSeconds));
    for (auto [image, art] : {std::pair{&scene, show.Scene()}, std::pair{&graph, show.Graph()}}) {
      QPainter painter(image);
      PaintArt(painter, art, QRectF(QPointF(), image->deviceIndependentSize()));
    }
    benchmark::DoNotOptimize(scene.constBits());
    benchmark::DoNotOptimize(graph.constBits());
    worst = std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++frame;
  }
  bench.counters["worst_ms"] = worst;
  bench.counters["scene_px"] = scene.width() * scene.height();
  bench.counters["graph_px"] = graph.width() * graph.height();
}

BENCHMARK(WatchFrame)->ArgsProduct({{1, 2, 3}, {0, 1}})->ArgNames({"ratio", "screen1024"})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace curvata

int main(int argc, char** argv) { return curvata::bench::RunOffscreenBenchmarks<QApplication>(argc, argv); }
