#pragma once
// A curve's outline as a teacher reads a sketch: where it starts and ends (bottom, low, middle,
// high, top) and the runs it makes from left to right (rising, falling, level, a sudden drop),
// with a hand's wobble and a gentle bend left out.
#include <cstdint>
#include <vector>

#include "exercise/curves/curve_profile.h"

namespace curvata {

enum class Zone : std::uint8_t { Bottom, Low, Middle, High, Top };
enum class Run : std::uint8_t { Rises, Falls, Level, Drops };

struct RunSpan {
  Run run;
  int from;  // first and last place, 0 to kProfileSamples - 1
  int to;
  bool firm;  // a level run long and flat enough that a sketch must have it too
  double change = 0;  // how far the height goes from the run's start to its end
};

struct CurveOutline {
  int from = -1;  // the first and last place the curve reaches; -1: it reaches none
  int to = -1;
  double startHeight = 0;
  double endHeight = 0;
  std::vector<RunSpan> runs;

  bool Empty() const { return from < 0; }
};

Zone ZoneOf(double height);
CurveOutline OutlineOf(const CurveProfile& profile);

}  // namespace curvata
