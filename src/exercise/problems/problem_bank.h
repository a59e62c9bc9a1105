#pragma once
// The twenty built-in practice problems: a story, three curves and what each
// wrong curve shows instead.
#include "exercise/curves/curve_shapes.h"
#include "exercise/state/exercise_state.h"

namespace curvata {

inline constexpr int kProblemCount = 20;

// The problem whose correct curve lies wholly on the horizontal axis: its
// numbering is fixed and it is drawn last, on top of the others. Each problem's
// correct curve is the shape of its own number.
inline constexpr int kFlatProblem = kFlatShape;

// Problems whose correct curve ends on the horizontal axis.
constexpr bool EndsOnAxis(int problem) { return problem == 15 || problem == 16 || problem == 19; }

// How a wrong curve's message begins; its two lines follow.
inline constexpr char kGraphNumber[] = "Graph {number}";

// What a wrong curve shows, in the chosen language: "Graph 2 shows something speeding up",
// character 13, "then slowing down." from the lines the window's fields hold.
std::string WrongCurveMessage(const std::string& line1, const std::string& line2, int number);

// Loads problem n (1 to 20) into the window's fields: the story, the shapes, the
// label anchors, the messages, the captions it gives and its special settings.
// Everything else keeps its value; any other n changes nothing.
void SetUpProblem(ExerciseState& s, int n);
// The story of problem n (1 to 20) in the chosen language; empty for any other n.
std::string StoryOf(int n);

}  // namespace curvata
