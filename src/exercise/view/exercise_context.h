#pragma once
// What one action of the exercise window works on: its fields, its controls,
// its drawing surfaces and the random source.
#include <functional>
#include <span>
#include <utility>

#include "exercise/state/exercise_event.h"
#include "exercise/state/exercise_state.h"
#include "exercise/view/exercise_view.h"
#include "ui/caption_box.h"
#include "ui/drawing_surface.h"
#include "ui/random_source.h"

namespace curvata {

struct ExerciseContext {
  ExerciseState& state;
  ExerciseView& view;
  DrawingSurface& surface;
  CaptionBox& vaxis;
  RandomSource& random;
  // Runs the window's dispatch again; the introduction hands over to practice with it.
  std::function<void()> startPractice;
  // The problems the practice draws from, ascending; empty: all of them.
  std::span<const int> problemSet = {};
  // Where the programs tell what the input did; none: nobody listens.
  ExerciseEvents* events = nullptr;

  template <class Kind>
  void Tell(Kind event) const {
    if (events != nullptr) events->emplace_back(std::in_place_type<Kind>, std::move(event));
  }

  Layout layout() const { return view.layout(); }
};

}  // namespace curvata
