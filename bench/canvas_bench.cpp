// Times the graph drawing on the real image surface: each curve shape drawn
// thick, and the whole redraw of each problem up to its right answer, also on the
// toolkit-free raster surface.
#include <benchmark/benchmark.h>

#include <QFont>

#include "exercise/curves/curve_shapes.h"
#include "exercise/graph/graph_canvas.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/view/exercise_view.h"
#include "offscreen_main.h"
#include "support/canvas_image.h"
#include "ui/qt/image_caption_box.h"
#include "ui/random_source.h"
#include "ui/raster_surface.h"

namespace curvata {
namespace {

Layout LayoutOf(const benchmark::State& bench, int index) {
  return bench.range(index) == 0 ? Layout::Large : Layout::Small;
}

// One shape drawn thick, and the image brought up to date as a repaint would.
void ThickShape(benchmark::State& bench) {
  const auto shape = static_cast<int>(bench.range(0));
  const Layout layout = LayoutOf(bench, 1);
  auto image = MakeCanvasImage(layout);
  ExerciseState s;
  SetUpFrame(s, layout);
  s.DrawOnAxis = 1;
  s.DrawColor = kBlue;
  for (auto _ : bench) {
    DrawThick(s, *image, shape);
    benchmark::DoNotOptimize(image->Image().constBits());
  }
}

// The same surface without a toolkit, as the web build draws.
std::unique_ptr<RasterSurface> MakeCanvasRaster(Layout layout) {
  const CanvasGeometry c = CanvasOf(layout);
  return std::make_unique<RasterSurface>(c.width, c.height, c.pxPerUnitX, c.pxPerUnitY, kWhite);
}

const void* Finished(ImageSurface& s) { return s.Image().constBits(); }
const void* Finished(RasterSurface& s) { return s.Pixels(); }

// What the window draws for a problem from a cleared surface to its right answer:
// axes, captions, the three curves, then the erasure of the two wrong ones.
template <class Make>
void ProblemRedrawOn(benchmark::State& bench, Make make) {
  const auto problem = static_cast<int>(bench.range(0));
  const Layout layout = LayoutOf(bench, 1);
  auto image = make(layout);
  QFont font(QStringLiteral("Arial"));
  font.setPointSizeF(12);
  font.setBold(true);
  ImageCaptionBox vaxis(QSize(20, 291), font, kBlack, kWhite);
  ExerciseView view(MakeCanvasView(layout));
  ClockRandomSource random;
  ExerciseState s;
  ExerciseContext ctx{s, view, *image, vaxis, random, [] {}};
  SetUpFrame(s, layout);
  s.GraphNumber = {0, 1, 2, 3};
  s.DrawOrder = {0, 1, 2, 3};
  s.HAxisLabel = "time";
  s.VAxisLabel = "speed";
  s.AxisRedraw = 1;
  SetUpProblem(s, problem);
  for (auto _ : bench) {
    image->Clear();
    s.DrawOnAxis = 1;
    DrawAxes(s, *image);
    ShowAxisCaptions(ctx);
    DrawProblemCurves(ctx);
    IsolateCorrectCurve(ctx);
    benchmark::DoNotOptimize(Finished(*image));
  }
}

void ProblemRedraw(benchmark::State& bench) {
  ProblemRedrawOn(bench, [](Layout l) { return MakeCanvasImage(l); });
}
void RasterProblemRedraw(benchmark::State& bench) { ProblemRedrawOn(bench, MakeCanvasRaster); }

BENCHMARK(ThickShape)->ArgsProduct({benchmark::CreateDenseRange(1, kCurveShapes, 1), {0, 1}})->ArgNames({"shape", "small"});
BENCHMARK(ProblemRedraw)->ArgsProduct({benchmark::CreateDenseRange(1, kProblemCount, 1), {0, 1}})->ArgNames({"problem", "small"});
BENCHMARK(RasterProblemRedraw)->ArgsProduct({benchmark::CreateDenseRange(1, kProblemCount, 1), {0, 1}})->ArgNames({"problem", "small"});

}  // namespace
}  // namespace curvata

int main(int argc, char** argv) { return curvata::bench::RunOffscreenBenchmarks(argc, argv); }
