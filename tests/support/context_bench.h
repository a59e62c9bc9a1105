#pragma once
// An exercise step's services on test doubles, for calling the steps directly
// with a state the window would take many inputs to reach.
#include <functional>
#include <type_traits>
#include <utility>

#include "exercise/state/exercise_state.h"
#include "exercise/view/exercise_context.h"
#include "exercise/view/exercise_view.h"
#include "support/recording_surface.h"

namespace curvata::testing {

// `Surface` is the drawing surface itself, or an owning pointer to one that cannot move.
template <class Surface = RecordingSurface>
struct ContextBench {
  explicit ContextBench(ExerciseView v, Surface s = Surface(), std::function<void()> startPractice = [] {})
      : surface(std::move(s)),
        view(std::move(v)),
        ctx{state, view, Drawing(), vaxis, random, std::move(startPractice)} {}
  // The context refers to the bench's own members.
  ContextBench(const ContextBench&) = delete;
  ContextBench& operator=(const ContextBench&) = delete;

  Surface surface;
  ExerciseState state;
  ExerciseView view;
  RecordingCaptionBox vaxis;
  ScriptedRandom random;
  ExerciseContext ctx;

 private:
  DrawingSurface& Drawing() {
    if constexpr (std::is_base_of_v<DrawingSurface, Surface>) {
      return surface;
    } else {
      return *surface;
    }
  }
};

}  // namespace curvata::testing
