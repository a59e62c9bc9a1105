// Renders curve shapes, or a problem's three curves, to PNG files through the
// real image surface, so a person can look at them.
//
//   render_shapes [--small] --shape N OUT.png
//   render_shapes [--small] [--isolate] --problem A,B,C OUT.png
//   render_shapes [--small] --all DIR
//
// A shape is drawn thick in red on the axes. A problem puts shapes A, B and C in
// slots 1 to 3 as graphs 1, 2 and 3 (red, green, blue), with every label anchor
// at the frame's top right corner, out of the curves' way; --isolate then answers
// it right, erasing the wrong curves.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "exercise/curves/curve_shapes.h"
#include "exercise/graph/graph_canvas.h"
#include "exercise/view/exercise_view.h"
#include "support/canvas_image.h"
#include "ui/qt/image_caption_box.h"
#include "ui/random_source.h"

namespace curvata {
namespace {

struct Options {
  Layout layout = Layout::Large;
  bool isolate = false;
};

// A window's worth of state around one image.
struct Scene {
  explicit Scene(Layout layout)
      : surface(MakeCanvasImage(layout)),
        view(MakeCanvasView(layout)) {
    SetUpFrame(state, layout);
    state.DrawOnAxis = 1;
    state.AxisRedraw = 1;
    DrawAxes(state, *surface);
  }
  bool Save(const std::string& path) const {
    if (surface->Image().save(QString::fromStdString(path), "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }

  ExerciseState state;
  std::unique_ptr<ImageSurface> surface;
  ExerciseView view;
};

bool RenderShape(const Options& options, int shape, const std::string& path) {
  Scene scene(options.layout);
  scene.state.DrawColor = kRed;
  DrawThick(scene.state, *scene.surface, shape);
  return scene.Save(path);
}

bool RenderProblem(const Options& options, const std::vector<int>& shapes, const std::string& path) {
  Scene scene(options.layout);
  ImageCaptionBox vaxis(QSize(20, 291), QFont(), kBlack, kWhite);  // the captions are not rendered
  ClockRandomSource random;
  ExerciseContext ctx{scene.state, scene.view, *scene.surface, vaxis, random, [] {}};
  for (int slot = 1; slot <= 3; ++slot) {
    const auto k = static_cast<std::size_t>(slot);
    scene.state.CurveShape[k] = static_cast<Int16>(shapes[k - 1]);
    scene.state.GraphNumber[k] = static_cast<Int16>(slot);
    scene.state.DrawOrder[k] = static_cast<Int16>(slot);
    scene.state.LabelX[k] = 100;
    scene.state.LabelY[k] = 100;
  }
  // The problem bank's rule for a correct curve that lies on the axis.
  if (shapes[0] == 5 || shapes[0] == 15 || shapes[0] == 16 || shapes[0] == 19) scene.state.AxisRedraw = 0;
  DrawProblemCurves(ctx);
  if (options.isolate) IsolateCorrectCurve(ctx);
  return scene.Save(path);
}

bool ParseShapes(const std::string& text, std::vector<int>& shapes) {
  shapes.clear();
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = text.find(',', at);
    const std::string part = text.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    char* end = nullptr;
    const long n = std::strtol(part.c_str(), &end, 10);
    if (part.empty() || *end != '\0' || n < 1 || n > kCurveShapes) return false;
    shapes.push_back(static_cast<int>(n));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return shapes.size() == 3;
}

int Usage() {
  std::fputs(
      "usage: render_shapes [--small] --shape N OUT.png\n"
      "       render_shapes [--small] [--isolate] --problem A,B,C OUT.png\n"
      "       render_shapes [--small] --all DIR\n",
      stderr);
  return 2;
}

int Run(const std::vector<std::string>& args) {
  Options options;
  std::vector<std::string> rest;
  for (const std::string& arg : args) {
    if (arg == "--small") {
      options.layout = Layout::Small;
    } else if (arg == "--isolate") {
      options.isolate = true;
    } else {
      rest.push_back(arg);
    }
  }
  if (rest.size() == 2 && rest[0] == "--all") {
    bool ok = true;
    for (int shape = 1; shape <= kCurveShapes; ++shape) {
      char name[32];
      std::snprintf(name, sizeof name, "/shape_%02d.png", shape);
      ok = RenderShape(options, shape, rest[1] + name) && ok;
    }
    return ok ? 0 : 1;
  }
  if (rest.size() != 3) return Usage();
  if (rest[0] == "--shape") {
    const int shape = std::atoi(rest[1].c_str());
    if (shape < 1 || shape > kCurveShapes) return Usage();
    return RenderShape(options, shape, rest[2]) ? 0 : 1;
  }
  std::vector<int> shapes;
  if (rest[0] != "--problem" || !ParseShapes(rest[1], shapes)) return Usage();
  return RenderProblem(options, shapes, rest[2]) ? 0 : 1;
}
}  // namespace
}  // namespace curvata

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return curvata::Run(std::vector<std::string>(argv + 1, argv + argc));
}
