// The Watch view's API: `exercise.watchAsked()` (the offer the last input asked to watch, or
// null) and `exercise.openWatch()`, a `Module.Watch` the page deletes when the view closes:
// `setTime(seconds)`, `place()`, `finished()`, `texts()`, the live line `telling()` with its
// `tellingIndex()`, `told()` (every run's line), `stillPlaces()`, `tone()`, and its two pictures
// (0 the scene, 1 the graph) sized with `size(picture, cssWidth, cssHeight, ratio)`, drawn with
// `paint()` or `paintScene(place)` and read with `width`, `height`, `pixels` and `takeChange`.
#include "watch_binding.h"

#include <emscripten/bind.h>

#include "exercise/view/control_names.h"
#include "raster_pixels.h"

namespace curvata {
namespace {

using emscripten::val;

const char* GraphName(WatchedGraph graph) {
  switch (graph) {
    case WatchedGraph::Shape: break;
    case WatchedGraph::CarSpeed: return "carSpeed";
    case WatchedGraph::Sketch: return "sketch";
  }
  return "shape";
}

// A picture by the page's index; an index of no picture is the scene's.
WatchPicture PictureOf(int picture) { return picture == 1 ? WatchPicture::Graph : WatchPicture::Scene; }

void Size(WebWatch& watch, int picture, double cssWidth, double cssHeight, double ratio) {
  watch.Size(PictureOf(picture), cssWidth, cssHeight, ratio);
}
int Width(const WebWatch& watch, int picture) {
  const RasterSurface* surface = watch.Surface(PictureOf(picture));
  return surface ? surface->Width() : 0;
}
int Height(const WebWatch& watch, int picture) {
  const RasterSurface* surface = watch.Surface(PictureOf(picture));
  return surface ? surface->Height() : 0;
}
val Pixels(const WebWatch& watch, int picture) {
  const RasterSurface* surface = watch.Surface(PictureOf(picture));
  return surface ? PixelsOf(*surface) : val::null();
}
val TakeChange(WebWatch& watch, int picture) {
  RasterSurface* surface = watch.Surface(PictureOf(picture));
  return ChangeOf(surface ? surface->TakeChanged() : PixelRect{});
}

void SetTime(WebWatch& watch, double seconds) { watch.Show().SetTime(seconds); }
double Place(const WebWatch& watch) { return watch.Show().Place(); }
bool Finished(const WebWatch& watch) { return watch.Show().Finished(); }
WatchTexts Texts(const WebWatch& watch) { return watch.Show().Texts(); }
std::string Telling(const WebWatch& watch) { return watch.Show().Telling(); }
int TellingIndex(const WebWatch& watch) { return watch.Show().TellingIndex(); }
val Told(const WebWatch& watch) {
  val lines = val::array();
  for (const ToldRun& run : watch.Show().Told()) lines.call<void>("push", run.line);
  return lines;
}
val StillPlaces(const WebWatch&) {
  val places = val::array();
  for (double place : kStillPlaces) places.call<void>("push", place);
  return places;
}
val Tone(const WebWatch& watch) { return SamplesOf(watch.Show().Tone()); }
double SweepSeconds(const WebWatch&) { return kSweepSeconds; }

}  // namespace

val WatchAskedOf(const WebExercise& exercise) {
  const auto& offer = exercise.WatchAsked();
  if (!offer) return val::null();
  val value = val::object();
  value.set("button", ControlName(offer->button));
  value.set("story", offer->story);
  value.set("graph", GraphName(offer->graph));
  value.set("shape", offer->shape);
  return value;
}

WebWatch* OpenWatch(const WebExercise& exercise) { return exercise.OpenWatch().release(); }

EMSCRIPTEN_BINDINGS(curvata_watch) {
  emscripten::value_object<WatchTexts>("WatchTexts")
      .field("title", &WatchTexts::title)
      .field("story", &WatchTexts::story)
      .field("vertical", &WatchTexts::vertical)
      .field("horizontal", &WatchTexts::horizontal)
      .field("replay", &WatchTexts::replay)
      .field("close", &WatchTexts::close);
  emscripten::class_<WebWatch>("Watch")
      .function("setTime", &SetTime)
      .function("place", &Place)
      .function("finished", &Finished)
      .function("sweepSeconds", &SweepSeconds)
      .function("texts", &Texts)
      .function("telling", &Telling)
      .function("tellingIndex", &TellingIndex)
      .function("told", &Told)
      .function("stillPlaces", &StillPlaces)
      .function("tone", &Tone)
      .function("size", &Size)
      .function("paint", &WebWatch::Paint)
      .function("paintScene", &WebWatch::PaintScene)
      .function("width", &Width)
      .function("height", &Height)
      .function("pixels", &Pixels)
      .function("takeChange", &TakeChange);
}

}  // namespace curvata
