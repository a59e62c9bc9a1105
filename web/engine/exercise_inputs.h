#pragma once
// Every input the page gives the exercise, in one table: the name the page calls it by, the
// kinds of its arguments, its letter in a kept place, what the page's record of a session does
// with it, and the function that takes it. The binding registers the functions from the table
// and hands the rest to the page as `inputs()`, so that the page's recording, replay and kept
// places take every name from here.
#include <emscripten/val.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "web_exercise.h"

namespace curvata {

// An input as the page reads it.
struct InputDescription {
  std::string name;
  // "program" 1 to 3, "charCode", "control" a control's name and "index" its element, "x" and
  // "y" in CSS pixels, "move" an arrow 0 to 3, "heights" a sketch (null where nothing is
  // drawn), "right" a verdict
  std::vector<std::string> arguments;
  std::string letter;  // how a kept place writes it; empty: a kept place leaves it out
  // "opens" or "closes" a program, "clicks" a control, "draws" only the open story's sketch,
  // "restoresSketch" and "restoresVerdict" bring back a kept place's sketch or check; "" else
  std::string role;
};

namespace inputs {

inline void Click(WebExercise& exercise, const std::string& name, int index) { exercise.Click(name, index); }

// A sketch's heights cross as an array of numbers, null where nothing is drawn, as JSON keeps it.
inline void TakeKeptSketch(WebExercise& exercise, const emscripten::val& heights) {
  std::vector<double> kept;
  for (unsigned i = 0, n = heights["length"].as<unsigned>(); i < n; ++i) {
    const emscripten::val h = heights[i];
    kept.push_back(h.isNull() ? std::nan("") : h.as<double>());
  }
  exercise.TakeSketch(kept);
}

template <typename Function>
struct Row {
  const char* name;
  const char* arguments;  // their kinds, separated by spaces
  const char* letter;
  const char* role;
  Function take;
};
template <typename Function>
Row(const char*, const char*, const char*, const char*, Function) -> Row<Function>;

inline const auto kTable = std::tuple{
    Row{"load", "program", "L", "opens", &WebExercise::Load},
    Row{"unload", "", "U", "closes", &WebExercise::Unload},
    Row{"key", "charCode", "K", "", &WebExercise::Key},
    Row{"click", "control index", "C", "clicks", &Click},
    Row{"pressDefault", "", "D", "", &WebExercise::PressDefault},
    Row{"pointerDown", "x y", "", "draws", &WebExercise::PointerDown},
    Row{"pointerMove", "x y", "", "draws", &WebExercise::PointerMove},
    Row{"pointerUp", "", "", "draws", &WebExercise::PointerUp},
    Row{"pen", "move", "", "draws", &WebExercise::Pen},
    Row{"askToWatch", "", "W", "", &WebExercise::AskToWatch},
    Row{"sketch", "heights", "S", "restoresSketch", &TakeKeptSketch},
    Row{"verdict", "right", "V", "restoresVerdict", &WebExercise::TakeVerdict},
};

}  // namespace inputs

// Registers each input of the table as a method of the exercise's class.
template <typename ExerciseClass>
void RegisterInputs(const ExerciseClass& exercise) {
  std::apply([&](const auto&... row) { (exercise.function(row.name, row.take), ...); }, inputs::kTable);
}

// The table as the page reads it, in its order.
std::vector<InputDescription> DescribeInputs();

}  // namespace curvata
