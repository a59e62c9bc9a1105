// The page's API: `Module.shell()`, `Module.layoutFor(width, height)` and
// `new Module.Exercise(layout, seed, devicePixelRatio, captionAdvances)` with its methods.
// Forms, the frame and views cross as JSON and reach the page as plain objects.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "css_pixels.h"
#include "page_json.h"
#include "shell/layout_choice.h"
#include "web_exercise.h"
#include "web_names.h"

namespace curvata {
namespace {

using emscripten::val;

WebExercise* MakeExercise(const std::string& layout, unsigned seed, double devicePixelRatio, const val& advances) {
  const std::vector<double> widths = emscripten::vecFromJSArray<double>(advances);
  return new WebExercise(LayoutNamed(layout), seed, devicePixelRatio, widths);
}

val Parsed(const std::string& json) { return val::global("JSON").call<val>("parse", json); }

val FormJs(const WebExercise& exercise) { return Parsed(JsonOf(exercise.Form())); }
val ViewJs(const WebExercise& exercise) { return Parsed(JsonOf(exercise.View())); }
val ShellJs() { return Parsed(JsonOf(DescribeShell())); }

// The layout for a browser window of this many CSS pixels when the page loads.
std::string LayoutFor(int width, int height) {
  return NameOf(LayoutForScreen({width, height, kCssTwipsPerPixel, kCssTwipsPerPixel}));
}

void Click(WebExercise& exercise, const std::string& name, int index) { exercise.Click(name, index); }
std::string FocusAfterInput(const WebExercise& exercise, const std::string& name, int index) {
  return exercise.FocusAfterInput(name, index);
}
int CanvasWidth(const WebExercise& exercise) { return exercise.Canvas().Width(); }
int CanvasHeight(const WebExercise& exercise) { return exercise.Canvas().Height(); }

// A view of the pixels inside wasm memory: valid until memory grows.
val CanvasPixels(const WebExercise& exercise) {
  const RasterSurface& canvas = exercise.Canvas();
  const auto bytes = static_cast<std::size_t>(canvas.Width()) * static_cast<std::size_t>(canvas.Height()) * 4;
  return val(emscripten::typed_memory_view(bytes, canvas.Pixels()));
}

}  // namespace

EMSCRIPTEN_BINDINGS(curvata) {
  emscripten::function("shell", &ShellJs);
  emscripten::function("layoutFor", &LayoutFor);
  emscripten::class_<WebExercise>("Exercise")
      .constructor(&MakeExercise, emscripten::allow_raw_pointers())
      .function("form", &FormJs)
      .function("view", &ViewJs)
      .function("load", &WebExercise::Load)
      .function("unload", &WebExercise::Unload)
      .function("key", &WebExercise::Key)
      .function("click", &Click)
      .function("pressDefault", &WebExercise::PressDefault)
      .function("focusAfterInput", &FocusAfterInput)
      .function("canvasWidth", &CanvasWidth)
      .function("canvasHeight", &CanvasHeight)
      .function("canvasPixels", &CanvasPixels)
      .function("canvasVersion", &WebExercise::CanvasVersion);
}

}  // namespace curvata
