#pragma once
// Test doubles for the drawing services: a surface that records every stroke, a
// caption box that records every printed line, and a random source that plays
// back a script.
#include <deque>
#include <string>
#include <vector>

#include "ui/caption_box.h"
#include "ui/drawing_surface.h"
#include "ui/random_source.h"

namespace curvata::testing {

struct RecordedStroke {
  Stroke kind;
  PointF from;
  PointF to;
  Color color;
};

class RecordingSurface final : public DrawingSurface {
 public:
  explicit RecordingSurface(Color back = 0xF0F0F0) : back_(back) {}
  Color BackColor() const override { return back_; }

  std::vector<RecordedStroke> strokes;
  int clears = 0;

 protected:
  void Paint(Stroke kind, PointF from, PointF to, Color color) override {
    strokes.push_back({kind, from, to, color});
  }
  void Erase() override {
    strokes.clear();
    ++clears;
  }

 private:
  Color back_;
};

struct PrintedLine {
  PointF at;
  std::string text;
};

// Every character is 10 units wide except "m" (14); a line is 20 high.
class RecordingCaptionBox final : public CaptionBox {
 public:
  float TextWidth(std::string_view text) const override {
    float w = 0;
    for (char c : text) w += c == 'm' ? 14.0f : 10.0f;
    return w;
  }
  float TextHeight(std::string_view) const override { return 20.0f; }
  float Height() const override { return 291.0f; }

  std::vector<PrintedLine> lines;
  int clears = 0;

 protected:
  void DrawText(PointF at, std::string_view text) override { lines.push_back({at, std::string(text)}); }
  void Erase() override {
    lines.clear();
    ++clears;
  }
};

// Plays back the given values, then repeats the last one (0 when none was given).
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}
  double Next() override {
    if (values_.empty()) return last_;
    last_ = values_.front();
    values_.pop_front();
    return last_;
  }
  void ReseedFromClock() override { ++reseeds; }
  void Push(double v) { values_.push_back(v); }

  int reseeds = 0;

 private:
  std::deque<double> values_;
  double last_ = 0;
};

}  // namespace curvata::testing
