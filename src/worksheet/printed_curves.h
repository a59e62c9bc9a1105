#pragma once
// How the sheet prints the three numbered curves so that a black-and-white copy still tells
// them apart: each number has a line pattern of its own and a colour that prints dark, and a
// curve's stretch along the horizontal axis stands just above the axis instead of on it.
#include <span>
#include <vector>

#include "ui/stroke_log.h"

namespace curvata {

struct CurvePrint {
  Color color;
  std::span<const double> dashes;  // on and off lengths in line widths; empty: a solid line
};

// The graph number whose curve the window draws in `color`, 1 to 3; 0 for anything else.
int GraphNumberOfColor(Color color);
// How graph number `number` (1 to 3) is printed.
const CurvePrint& PrintOf(int number);

// Drawing units between the axis and a curve's stretch lifted above it: clear of the axis's
// two lines and of each other's width.
inline constexpr float kOffAxisLift = 5;

// The axes alone, the room in which a student draws the story's graph.
std::vector<RecordedStroke> AxesOnly(std::vector<RecordedStroke> strokes);
// The axes and graph `number`'s curve, which prints as graph 1's: the program draws the story's
// graph in red over a checked sketch.
std::vector<RecordedStroke> AxesAndStoryGraph(std::vector<RecordedStroke> strokes, int number);

// `strokes` with each curve stroke that runs along a line of the horizontal axis lifted above it.
std::vector<RecordedStroke> LiftedOffTheAxis(std::vector<RecordedStroke> strokes);

}  // namespace curvata
