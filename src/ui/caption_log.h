#pragma once
// A caption box that keeps the lines it prints, with their positions, as data.
// Its text measurement is left to a subclass.
#include <string>
#include <vector>

#include "ui/caption_box.h"

namespace curvata {

struct PrintedLine {
  PointF at;
  std::string text;
};

class CaptionLog : public CaptionBox {
 public:
  std::vector<PrintedLine> lines;
  int clears = 0;

 protected:
  void DrawText(PointF at, std::string_view text) override { lines.push_back({at, std::string(text)}); }
  void Erase() override {
    lines.clear();
    ++clears;
  }
};

}  // namespace curvata
