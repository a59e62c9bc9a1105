/*
 * Tells curves from axes by stroke colour alone and prepares recorded strokes for print.
 * GraphNumberOfColor is the shared test, and the functions that take strokes all rest on it, so
 * strokes must come here in their window colours, not their print colours. Those functions work on
 * their own copy and keep the order of the strokes that remain.
 */
#include "worksheet/printed_curves.h"

#include <algorithm>
#include <array>

namespace curvata {
namespace {

constexpr double kDashed[] = {5, 2};
constexpr double kDotted[] = {1, 2.5};

// Contrast on white of at least 5:1, in colour and in grey alike.
constexpr std::array<CurvePrint, 3> kPrints{{
    {0x0000C8, {}},       // 1: dark red, solid
    {0x008000, kDashed},  // 2: dark green, dashed
    {0xDC0000, kDotted},  // 3: blue, dotted
}};

// The index gives the graph number: kRed at 0 is graph 1, kBlue at 2 is graph 3.
constexpr std::array<Color, 3> kWindowColors{kRed, kGreen, kBlue};

bool Horizontal(const RecordedStroke& s) {
  return (s.kind == Stroke::Line || s.kind == Stroke::Continued) && s.from.y == s.to.y;
}

}  // namespace

int GraphNumberOfColor(Color color) {
  const auto it = std::find(kWindowColors.begin(), kWindowColors.end(), color);
  return it == kWindowColors.end() ? 0 : static_cast<int>(it - kWindowColors.begin()) + 1;
}

// A number outside 1 to 3 throws std::out_of_range; 0 does too, as -1 becomes a huge index.
const CurvePrint& PrintOf(int number) { return kPrints.at(static_cast<std::size_t>(number - 1)); }

std::vector<RecordedStroke> AxesOnly(std::vector<RecordedStroke> strokes) {
  std::erase_if(strokes, [](const RecordedStroke& s) { return GraphNumberOfColor(s.color) != 0; });
  return strokes;
}

std::vector<RecordedStroke> AxesAndStoryGraph(std::vector<RecordedStroke> strokes, int number) {
  std::erase_if(strokes, [&](const RecordedStroke& s) {
    const int n = GraphNumberOfColor(s.color);
    return n != 0 && n != number;
  });
  // Recolouring waits until the other curves are gone, or graph 1's own strokes could not be told
  // from the chosen ones.
  for (RecordedStroke& s : strokes) {
    if (GraphNumberOfColor(s.color) != 0) s.color = kRed;
  }
  return strokes;
}

std::vector<RecordedStroke> LiftedOffTheAxis(std::vector<RecordedStroke> strokes) {
  std::vector<float> axis;
  // The axis heights are gathered in a pass of their own, so a curve recorded before its axis is
  // lifted too.
  for (const RecordedStroke& s : strokes) {
    if (Horizontal(s) && GraphNumberOfColor(s.color) == 0) axis.push_back(s.from.y);
  }
  for (RecordedStroke& s : strokes) {
    if (!Horizontal(s) || GraphNumberOfColor(s.color) == 0) continue;
    // The heights must match exactly: over an axis line at y 200, a stretch at 200 moves to 195,
    // while one at 201 stays.
    if (std::find(axis.begin(), axis.end(), s.from.y) == axis.end()) continue;
    // A line of its own: the pen it would continue from stays on the axis.
    s.kind = Stroke::Line;
    s.from.y -= kOffAxisLift;
    s.to.y -= kOffAxisLift;
  }
  return strokes;
}

}  // namespace curvata
