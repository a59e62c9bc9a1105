#pragma once
// One problem as the practice presents it, kept as data for the sheet: what was
// drawn, where the numbers and captions stood, and what each wrong pick says.
#include <array>
#include <string>
#include <vector>

#include "ui/caption_log.h"
#include "ui/stroke_log.h"

namespace curvata {

struct WrongPick {
  int number;
  std::string line1;  // "Graph 2 shows something speeding up"
  std::string line2;  // "then slowing down."
};

struct SheetProblem {
  int problem = 0;  // 1 to 20
  std::string story;
  std::string hCaption;
  std::vector<PrintedLine> vCaption;     // in the caption picture's units
  std::vector<RecordedStroke> strokes;   // the axes and the three numbered curves
  std::array<PointF, 4> numberAt{};      // top-left corner of number n's label, in drawing units
  int right = 0;
  std::vector<WrongPick> wrong;  // the two other numbers, ascending
  std::string outline;  // the story's marking note: "Starts at zero; rises."
};

}  // namespace curvata
