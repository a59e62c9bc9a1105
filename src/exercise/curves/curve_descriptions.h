#pragma once
// Each curve a student is asked about, in words of shape, for a student who reads the graph
// rather than sees it: where it starts, what it does from left to right, where it ends.
#include <string>
#include <string_view>

namespace curvata {

// Curve shape n (1 to 20) in the chosen language; empty for any other n.
std::string_view ShapeDescription(int shape);
// Part n (1 to 3) of the introduction's speed graph; empty for any other n.
std::string_view CarPartDescription(int part);

// What a screen reader says of the label of graph number n (1 to 3) drawn in shape `shape`:
// "Graph 1, red: " and the shape's description.
std::string GraphDescription(int number, int shape);
// Of the label of part n of the speed graph: "Part 2: " and the part's description.
std::string PartDescription(int part);

}  // namespace curvata
