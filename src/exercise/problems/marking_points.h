#pragma once
// Each story's marking points, as a teacher's marking note: only what the story fixes. Where the
// graph is zero and where it is not, the order of its runs, a relation between its parts the
// story states, and its bend where the story is about it. A height above zero is never fixed:
// these graphs have no scale on their vertical axis.
#include <cstdint>
#include <span>

namespace curvata {

enum class Mark : std::uint8_t {
  Runs,         // its runs in this order (a run pattern, see run_pattern.h)
  StartsAtZero,
  EndsAtZero,
  ZeroBetween,  // comes down to zero between its start and its end
  NeverZero,
  AllZero,
  UpAndDown,    // rises and falls, turning at least twice
  LaterHigher,  // after it has come down, it goes higher than before
  BendsUp,      // rises ever more steeply
};

struct MarkingPoint {
  Mark mark;
  const char* runs;    // for Mark::Runs: the pattern its runs match; otherwise empty
  const char* reason;  // what the verdict says when a sketch misses the point, in the story's words
};

// The points of story n (1 to 20), in the order a teacher checks them.
std::span<const MarkingPoint> MarkingPointsOf(int problem);
// The marking note of story n, as the draw key prints it: "Above zero; falls to zero; rises again."
const char* MarkingNoteOf(int problem);

}  // namespace curvata
