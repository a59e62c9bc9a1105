#include "exercise/sketches/sketch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace curvata {

namespace {

constexpr double kLastPlace = kProfileSamples - 1;

// Heights are kept to a ten-thousandth of the graph's height, far finer than a pixel, so that a
// kept sketch written in hundredths of a percent comes back exactly and is judged the same.
double Kept(double height) { return std::round(height * 100) / 100; }

}  // namespace

SketchPoint OnGraph(SketchPoint point) {
  return {std::clamp(point.place, 0.0, kLastPlace), std::clamp(point.height, 0.0, 100.0)};
}

Sketch::Sketch() : heights_(kProfileSamples, std::numeric_limits<double>::quiet_NaN()) {}

void Sketch::Set(double place, double height) {
  heights_[static_cast<std::size_t>(std::lround(place))] = Kept(height);
}

void Sketch::PenDown(SketchPoint point) {
  pen_ = OnGraph(point);
  Set(pen_->place, pen_->height);
}

void Sketch::DrawTo(SketchPoint point) {
  if (!pen_) return PenDown(point);
  const SketchPoint from = *pen_;
  const SketchPoint to = OnGraph(point);
  const long first = std::lround(from.place);
  const long last = std::lround(to.place);
  // The places on the way take the straight line's height; the place the pen reaches takes its
  // own, so that a stroke straight down leaves its lower end.
  const long step = last >= first ? 1 : -1;
  for (long p = first + step; first != last && p != last; p += step) {
    const double t = std::clamp((static_cast<double>(p) - from.place) / (to.place - from.place), 0.0, 1.0);
    Set(static_cast<double>(p), from.height + t * (to.height - from.height));
  }
  Set(to.place, to.height);
  pen_ = to;
}

void Sketch::EraseFrom(int place) {
  for (int p = std::max(place, 0); p < kProfileSamples; ++p) heights_[static_cast<std::size_t>(p)] = std::nan("");
}

void Sketch::Clear() {
  std::fill(heights_.begin(), heights_.end(), std::numeric_limits<double>::quiet_NaN());
  pen_.reset();
}

void Sketch::Replace(const CurveProfile& heights) {
  Clear();
  for (std::size_t p = 0; p < heights.size() && p < heights_.size(); ++p) {
    if (!std::isnan(heights[p])) heights_[p] = Kept(std::clamp(heights[p], 0.0, 100.0));
  }
}

std::optional<SketchPoint> Sketch::End() const {
  for (std::size_t p = heights_.size(); p-- > 0;) {
    if (!std::isnan(heights_[p])) return SketchPoint{static_cast<double>(p), heights_[p]};
  }
  return std::nullopt;
}

bool Sketch::Empty() const {
  return std::all_of(heights_.begin(), heights_.end(), [](double h) { return std::isnan(h); });
}

}  // namespace curvata
