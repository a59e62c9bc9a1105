// Draw the Story's two costs a student waits for: each pointer move, from the event to the
// redrawn canvas (the desktop's image surface and the toolkit-free raster surface the page
// draws on, at one and two device pixels a CSS pixel), and each Check, from the sketch to the
// verdict in words, for every story. A frame at 60 Hz is 16.7 ms; a check should take under 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "exercise/problems/problem_bank.h"
#include "exercise/sketches/sketch_verdict.h"
#include "exercise/window/exercise_window.h"
#include "offscreen_main.h"
#include "support/canvas_image.h"
#include "support/recording_surface.h"
#include "ui/raster_surface.h"
#include "ui/seeded_random.h"

namespace curvata {
namespace {

// A stroke across the whole graph, wavy so that every place changes, as a hand's sketch.
Sketch WavySketch() {
  Sketch sketch;
  sketch.PenDown({0, 50});
  for (int p = 1; p < kProfileSamples; ++p) sketch.DrawTo({double(p), 50 + 30 * std::sin(p / 9.0)});
  return sketch;
}

void CheckSketch(benchmark::State& bench) {
  const auto story = static_cast<int>(bench.range(0));
  const CurveProfile sketch = WavySketch().Heights();
  for (auto _ : bench) {
    // As a check runs: the story's graph read from its strokes, then the verdict.
    SketchVerdict verdict = JudgeSketch(sketch, story, ProfileOfShape(Layout::Large, story));
    benchmark::DoNotOptimize(verdict.message.data());
  }
}

// One pointer move over the whole graph and back, on a surface the window draws on.
template <class Surface>
void PointerMoveOn(benchmark::State& bench, Surface& surface, const void* (*finished)(Surface&)) {
  SeededRandomSource random(1);
  ExerciseWindow window(Layout::Large, 15, 15, random);
  testing::RecordingCaptionBox vaxis;
  window.Load(surface, vaxis, 3);
  window.PointerDown(96 * 15, 200 * 15);
  int step = 0;
  for (auto _ : bench) {
    const double x = 96 + (step++ % 568);
    window.PointerMove(x * 15, (200 + 100 * std::sin(x / 40)) * 15);
    benchmark::DoNotOptimize(finished(surface));
  }
}

const void* ImageDone(ImageSurface& s) { return s.Image().constBits(); }
const void* RasterDone(RasterSurface& s) { return s.Pixels(); }

void PointerMoveImage(benchmark::State& bench) {
  auto image = MakeCanvasImage(Layout::Large);
  PointerMoveOn<ImageSurface>(bench, *image, ImageDone);
}

void PointerMoveRaster(benchmark::State& bench) {
  const CanvasGeometry c = CanvasOf(Layout::Large);
  const auto ratio = static_cast<double>(bench.range(0));
  RasterSurface raster(c.width, c.height, c.pxPerUnitX, c.pxPerUnitY, kWhite, ratio);
  PointerMoveOn<RasterSurface>(bench, raster, RasterDone);
}

BENCHMARK(CheckSketch)->DenseRange(1, kProblemCount, 1)->ArgName("story")->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerMoveImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(PointerMoveRaster)->Arg(1)->Arg(2)->ArgName("ratio")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace curvata

int main(int argc, char** argv) { return curvata::bench::RunOffscreenBenchmarks(argc, argv); }
