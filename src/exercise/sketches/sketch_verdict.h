#pragma once
// A student's sketch judged against the story's graph as a teacher marks one: where it starts,
// the order of its runs and where it ends, the first difference named in words of shape. A
// sketch that cannot be judged (nothing, a dot, a part of the time left out) gets a plain answer.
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

SketchVerdict JudgeSketch(const CurveProfile& sketch, const CurveProfile& story);

}  // namespace curvata
