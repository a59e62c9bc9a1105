#pragma once
// A student's sketch marked as a teacher marks one: by the story's marking points, the first it
// misses named in the story's words. A sketch that cannot be marked (nothing, a dot, a part of
// the time left out) gets a plain answer.
#include <cstdint>
#include <string>

#include "exercise/curves/curve_profile.h"

namespace curvata {

enum class Judged : std::uint8_t {
  Right,
  Wrong,
  // No verdict: the student is told what to draw.
  Nothing,
  Dot,
  Partial,
};

struct SketchVerdict {
  Judged judged = Judged::Nothing;
  std::string message;  // one or two lines; empty when right
};

// `storyGraph` is the bank's graph of story `problem`: only the time it spans is read from it,
// and whether it leaves through the top of the graph; its heights are never compared.
SketchVerdict JudgeSketch(const CurveProfile& sketch, int problem, const CurveProfile& storyGraph);

}  // namespace curvata
