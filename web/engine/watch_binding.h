#pragma once
// What the exercise's class exports of the Watch view (watch_binding.cpp registers the view).
#include <emscripten/val.h>

#include "web_exercise.h"

namespace curvata {

// The offer the last input asked to watch, { button, story, graph, shape }, or null.
emscripten::val WatchAskedOf(const WebExercise& exercise);
// The Watch view of that offer, which the page deletes; null when none was asked for.
WebWatch* OpenWatch(const WebExercise& exercise);

}  // namespace curvata
