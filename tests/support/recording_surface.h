#pragma once
// Test doubles for the drawing services: a surface that records every stroke, a
// caption box that records every printed line, and a random source that plays
// back a script.
#include <deque>
#include <string>
#include <vector>

#include "ui/caption_log.h"
#include "ui/random_source.h"
#include "ui/stroke_log.h"

namespace curvata::testing {

using curvata::PrintedLine;
using curvata::RecordedStroke;
using RecordingSurface = StrokeLog;

// Every character is 10 units wide except "m" (14); a line is 20 high.
class RecordingCaptionBox final : public CaptionLog {
 public:
  float TextWidth(std::string_view text) const override {
    float w = 0;
    for (char c : text) w += c == 'm' ? 14.0f : 10.0f;
    return w;
  }
  float TextHeight(std::string_view) const override { return 20.0f; }
  float Height() const override { return 291.0f; }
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
