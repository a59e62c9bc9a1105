// The page's API: `new Module.Exercise(layout, seed, devicePixelRatio, captionAdvances)`
// and its methods, with the form and the view as plain JavaScript objects.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "view_json.h"
#include "web_exercise.h"
#include "web_names.h"

namespace curvata {
namespace {

using emscripten::val;

WebExercise* MakeExercise(const std::string& layout, unsigned seed, double devicePixelRatio, const val& advances) {
  const std::vector<double> widths = emscripten::vecFromJSArray<double>(advances);
  return new WebExercise(LayoutNamed(layout), seed, devicePixelRatio, widths);
}

using Fields = std::initializer_list<std::pair<const char*, val>>;

val Object(Fields fields) {
  val o = val::object();
  for (const auto& [key, value] : fields) o.set(key, value);
  return o;
}

template <typename T, typename Convert>
val ArrayOf(const std::vector<T>& items, Convert convert) {
  val array = val::array();
  for (const T& item : items) array.call<void>("push", convert(item));
  return array;
}

val FormControlJs(const FormControl& c) {
  const val font = Object({{"family", val(c.font.family)}, {"px", val(c.font.px)}, {"bold", val(c.font.bold)}});
  return Object({{"name", val(c.name)},
                 {"index", val(c.index)},
                 {"kind", val(c.kind)},
                 {"caption", val(c.caption)},
                 {"left", val(c.left)},
                 {"top", val(c.top)},
                 {"width", val(c.width)},
                 {"height", val(c.height)},
                 {"font", font},
                 {"color", c.color ? val(*c.color) : val::null()},
                 {"transparent", val(c.transparent)},
                 {"align", val(c.align)},
                 {"wordWrap", val(c.wordWrap)},
                 {"autoSize", val(c.autoSize)},
                 {"description", val(c.description)},
                 {"announced", val(c.announced)}});
}

val FormJs(const WebExercise& exercise) {
  const FormDescription form = exercise.Form();
  return Object({{"clientWidth", val(form.clientWidth)},
                 {"clientHeight", val(form.clientHeight)},
                 {"controls", ArrayOf(form.controls, FormControlJs)}});
}

val ViewJs(const WebExercise& exercise) {
  return val::global("JSON").call<val>("parse", ViewJson(exercise.View()));
}

void ClickNumber(WebExercise& exercise, const std::string& name, int index) { exercise.ClickNumber(name, index); }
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
  emscripten::class_<WebExercise>("Exercise")
      .constructor(&MakeExercise, emscripten::allow_raw_pointers())
      .function("form", &FormJs)
      .function("view", &ViewJs)
      .function("load", &WebExercise::Load)
      .function("unload", &WebExercise::Unload)
      .function("key", &WebExercise::Key)
      .function("clickNumber", &ClickNumber)
      .function("clickTallerShorter", &WebExercise::ClickTallerShorter)
      .function("clickContinue", &WebExercise::ClickContinue)
      .function("clickNextProblem", &WebExercise::ClickNextProblem)
      .function("clickReviewMissed", &WebExercise::ClickReviewMissed)
      .function("pressDefault", &WebExercise::PressDefault)
      .function("canvasWidth", &CanvasWidth)
      .function("canvasHeight", &CanvasHeight)
      .function("canvasPixels", &CanvasPixels)
      .function("canvasVersion", &WebExercise::CanvasVersion);
}

}  // namespace curvata
