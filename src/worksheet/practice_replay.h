#pragma once
// The sheet's problems come from the program itself: a practice window on data
// surfaces plays the first pass from a seed, picking each wrong number, then the
// right one, and the sheet keeps what the window showed.
#include <cstdint>
#include <vector>

#include "ui/caption_log.h"
#include "worksheet/sheet_problem.h"

namespace curvata {

// All twenty problems in the order the practice presents them for `seed`.
// `vaxis` measures the vertical captions in the sheet's font.
std::vector<SheetProblem> PlayFirstPass(std::uint32_t seed, CaptionLog& vaxis);

// The problems of `played` whose numbers are in `selected`, in the played order.
std::vector<SheetProblem> Keep(std::vector<SheetProblem> played, const std::vector<int>& selected);

}  // namespace curvata
