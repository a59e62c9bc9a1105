#include "exercise/watch/watch_track.h"

#include <algorithm>
#include <cmath>

#include "exercise/sketches/sketch_reading.h"

namespace curvata {
namespace {

constexpr double kStep = 1.0 / (kProfileSamples - 1);
// A graph that stops this near the top went on up through it.
constexpr double kNearTop = 95;

}  // namespace

WatchTrack::WatchTrack(const CurveProfile& heights) : heights_(heights) {
  heights_.resize(kProfileSamples, std::nan(""));
  // Before its first drawn place the graph holds its first height; after a gap, its last.
  const auto first = std::find_if(heights_.begin(), heights_.end(), [](double h) { return !std::isnan(h); });
  double last = first == heights_.end() ? 0 : *first;
  for (const double h : heights_) {
    if (!std::isnan(h)) last = std::clamp(h, 0.0, 100.0);
    aboveTop_.push_back(std::isnan(h) && last >= kNearTop);
    held_.push_back(last);
    // What a teacher reads as on the axis is standing still: a hand's line there is not a crawl.
    speed_.push_back(last <= kZeroHeight ? 0 : last);
  }
  distance_.push_back(0);
  for (std::size_t i = 1; i < speed_.size(); ++i) {
    distance_.push_back(distance_.back() + (speed_[i - 1] + speed_[i]) / 200 * kStep);
  }
}

WatchMoment WatchTrack::At(double place) const {
  place = std::clamp(place, 0.0, 1.0);
  const double at = place / kStep;
  const std::size_t i = std::min(static_cast<std::size_t>(at), held_.size() - 2);
  const double t = at - static_cast<double>(i);
  const double speed = speed_[i] + t * (speed_[i + 1] - speed_[i]);
  WatchMoment moment;
  moment.place = place;
  moment.height = held_[i] + t * (held_[i + 1] - held_[i]);
  moment.speed = speed;
  moment.distance = distance_[i] + (speed_[i] + speed) / 200 * t * kStep;
  const std::size_t nearest = static_cast<std::size_t>(std::lround(at));
  moment.drawn = !std::isnan(heights_[nearest]);
  moment.aboveTop = aboveTop_[nearest];
  return moment;
}

}  // namespace curvata
