#pragma once
// A drawn graph read as a teacher reads a sketch: its separate pieces, and in each the runs it
// makes from left to right (rising, falling, level, at zero, a sudden drop), with a hand's wobble
// left out. The one reading of a sketch: what the student hears, what is judged and what is
// reported all come from it.
#include <cstdint>
#include <vector>

#include "exercise/curves/curve_profile.h"

namespace curvata {

// Heights at or below this, in hundredths of the graph's height, are on the time axis: zero.
inline constexpr double kZeroHeight = 4;

enum class Run : std::uint8_t { Rises, Falls, Level, AtZero, Drops };

struct ReadRun {
  Run run;
  int from;  // first and last place, 0 to kProfileSamples - 1
  int to;
  double startHeight;
  double endHeight;
  double high;  // the highest the run goes
};

// A stretch drawn without a gap; a piece no wider than a dot has no runs.
struct SketchPiece {
  int from;
  int to;
  double startHeight;
  double endHeight;
  double low;  // the lowest and highest it goes
  double high;
  std::vector<ReadRun> runs;

  bool Dot() const { return runs.empty(); }
};

struct SketchReading {
  std::vector<SketchPiece> pieces;

  bool Empty() const { return pieces.empty(); }
  bool OnlyDots() const;
  int From() const { return pieces.empty() ? -1 : pieces.front().from; }
  int To() const { return pieces.empty() ? -1 : pieces.back().to; }
};

SketchReading ReadingOf(const CurveProfile& heights);

}  // namespace curvata
