/*
 * Puts the curves into words for a screen reader. The tables hold untranslated sentences, marked
 * by N_ for the catalogue, and Tr looks one up when it is asked for. A label is made in two steps:
 * Entry finds the description of the shape or part, then a template with placeholders takes it in.
 * The sentences stand in the order of the shape routines in curve_shapes.cpp, so a shape changed
 * there needs its sentence changed here as well.
 */
#include "exercise/curves/curve_descriptions.h"

#include <array>

#include "ui/catalogue.h"

namespace curvata {
namespace {

// Translators: the shapes of the curves, for a student who cannot see them. Words of shape
// only, never of what a curve might show: "bottom" is the time axis, "top" the top of the graph.
constexpr std::array<const char*, 20> kShapes = {
    N_("Starts in the middle, curves down to the bottom halfway across, then curves back up and ends in the middle."),
    N_("Starts at the bottom, curves up to the middle within the first third, then falls in a straight line and ends "
       "at the bottom."),
    N_("Starts at the bottom, rises a little and stays level, low, as far as halfway, falls back to the bottom, then "
       "curves up to the middle and down again, and ends at the bottom."),
    N_("Starts low and stays level for most of the way, then curves up near the end and ends high."),
    N_("Starts at the bottom and stays level along the bottom all the way across."),
    N_("Starts low, curves up a little and stays level, curves up and stays level again, then curves up once more "
       "and stays level, and ends high."),
    N_("Starts in the middle and stays level, then curves down; stays level and curves down again; stays level once "
       "more and curves down a third step, and ends low."),
    N_("Starts a little above the middle and falls, steeply at first and then more and more gently, and runs almost "
       "level along the bottom at the end."),
    N_("Starts at the bottom and curves up, slowly at first and then more and more steeply, reaching the top halfway "
       "across, where it ends."),
    N_("Starts in the middle and wanders unevenly: up, down, up, down, up, and down to end low."),
    N_("Starts at the bottom and rises in a sharply sloping straight line, reaching the top four fifths of the way "
       "across, where it ends."),
    N_("Starts at the bottom and rises in a straight line all the way across, and ends high."),
    N_("Starts near the top and falls in a straight line all the way across, and ends low."),
    N_("Starts a little above the middle and stays level all the way across, and ends a little above the middle."),
    N_("Starts at the bottom and curves up, slowly at first and then more and more steeply, to the top halfway "
       "across; there it drops straight to the bottom and stays level along the bottom to the end."),
    N_("Starts high and stays level to a little past halfway, then drops straight to the bottom and stays level "
       "along the bottom to the end."),
    N_("Starts low, curves up high and back down low, then curves up high and back down low again, and ends low."),
    N_("Starts high, curves down low and back up high, then down and up again, and down and up once more, and ends "
       "high."),
    N_("Starts high and falls in a straight line to the bottom about two thirds of the way across, then stays level "
       "along the bottom to the end."),
    N_("Starts high, curves down to low in the middle, then curves back up the same way and ends high."),
};

// Translators: the three parts of the introduction's graph, left to right.
constexpr std::array<const char*, 3> kCarParts = {
    N_("Starts in the middle and curves down to the bottom, steeply at first and then more gently."),
    N_("Stays level along the bottom."),
    N_("Starts at the bottom and curves up to the middle, gently at first and then more steeply."),
};

// Translators: {shape} is one of the shapes' descriptions. Each graph's number has its colour.
constexpr std::array<const char*, 3> kGraphs = {
    N_("Graph 1, red: {shape}"),
    N_("Graph 2, green: {shape}"),
    N_("Graph 3, blue: {shape}"),
};

// One bounds check serves tables of different lengths, because N is deduced from the table passed
// in: 20 for the shapes, 3 for the parts of the speed graph.
template <std::size_t N>
std::string_view Entry(const std::array<const char*, N>& table, int n) {
  // Numbers count from 1 and positions from 0: n = 20 reads position 19 of kShapes, while 0 and 21
  // give an empty view. The range is tested first, so n - 1 is never negative when it is cast to
  // an unsigned index.
  return n >= 1 && n <= static_cast<int>(N) ? Tr(table[static_cast<std::size_t>(n - 1)]) : std::string_view();
}

}  // namespace

std::string_view ShapeDescription(int shape) { return Entry(kShapes, shape); }

std::string_view CarPartDescription(int part) { return Entry(kCarParts, part); }

// The number picks the template with its colour and the shape fills it: GraphDescription(2, 5) is,
// untranslated, "Graph 2, green: Starts at the bottom and stays level along the bottom all the way
// across." The colours named must match CurveColor[1] to CurveColor[3] as SetUpFrame sets them.
std::string GraphDescription(int number, int shape) {
  // kGraphs is indexed directly, without Entry, so it needs this check of its own. The shape needs
  // none: ShapeDescription answers an unknown one with empty text.
  if (number < 1 || number > 3) return "";
  return Tr(kGraphs[static_cast<std::size_t>(number - 1)], {{"shape", ShapeDescription(shape)}});
}

std::string PartDescription(int part) {
  // Translators: {number} is 1, 2 or 3; {shape} is the part's description.
  return Tr(N_("Part {number}: {shape}"), {{"number", std::to_string(part)}, {"shape", CarPartDescription(part)}});
}

}  // namespace curvata
