#pragma once
// A drawn graph in words, from its one reading: what D reads aloud and what a learning platform
// is told the student drew. "Starts above zero; falls to zero, then rises; ends above zero."
#include <string>

#include "exercise/curves/curve_profile.h"

namespace curvata {

std::string DescribeSketch(const CurveProfile& heights);

}  // namespace curvata
