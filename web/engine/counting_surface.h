#pragma once
// Hands every stroke and clear on to another surface and counts them, so that the
// page copies the canvas only after it changed.
#include "ui/stroke_log.h"

namespace curvata {

class CountingSurface final : public DrawingSurface {
 public:
  explicit CountingSurface(DrawingSurface& target) : target_(target) {}

  Color BackColor() const override { return target_.BackColor(); }
  unsigned Changes() const { return changes_; }

 protected:
  // Both surfaces' pens move together, so a continued line continues from the same point.
  void Paint(Stroke kind, PointF from, PointF to, Color color) override {
    ++changes_;
    Replay(RecordedStroke{kind, from, to, color}, target_);
  }
  void Erase() override {
    ++changes_;
    target_.Clear();
  }
  void PaintPolygon(std::span<const PointF> corners, Color color) override {
    ++changes_;
    target_.Polygon(corners, color);
  }

 private:
  DrawingSurface& target_;
  unsigned changes_ = 0;
};

}  // namespace curvata
