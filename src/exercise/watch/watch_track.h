#pragma once
// A watched graph read at any moment of its sweep: the height there, and for a graph of speed
// the distance gone so far, the running sum of the speed.
#include <vector>

#include "exercise/curves/curve_profile.h"

namespace curvata {

// What the graph says at one moment; `place` runs from 0 (the left edge) to 1 (the right edge).
struct WatchMoment {
  double place = 0;
  double height = 0;    // hundredths of the graph's height, 0 to 100
  double speed = 0;     // the height read as a speed: zero where the graph is on the time axis
  double distance = 0;  // the sum of the speed so far: 1 is the top speed for the whole sweep
  bool drawn = false;   // whether the graph reaches this place
  bool aboveTop = false;  // where it is not drawn because it went up through the top
};

class WatchTrack {
 public:
  explicit WatchTrack(const CurveProfile& heights);

  // `place` is held to 0 to 1. Between two of the profile's places the graph is a straight line.
  WatchMoment At(double place) const;
  // The distance at the right edge.
  double TotalDistance() const { return distance_.back(); }
  const CurveProfile& Heights() const { return heights_; }

 private:
  CurveProfile heights_;  // as given
  std::vector<double> held_;      // heights with the gaps held at the last drawn one, 0 to 100
  std::vector<double> speed_;     // held heights, and zero where the graph is on the time axis
  std::vector<double> distance_;  // the running sum of speed_ at each place
  std::vector<bool> aboveTop_;
};

}  // namespace curvata
