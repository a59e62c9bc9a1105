/*
 * Seeds an engine from the clock and passes each draw through BelowOne, which forces any double
 * into the range from 0 up to, but not including, 1.
 */
#include "ui/random_source.h"

#include <chrono>
#include <cmath>

namespace curvata {

double BelowOne(double r) {
  if (!(r >= 0.0)) return 0.0;  // also catches NaN
  // The largest double below 1.
  if (r >= 1.0) return std::nextafter(1.0, 0.0);
  return r;
}

ClockRandomSource::ClockRandomSource() { ReseedFromClock(); }

double ClockRandomSource::Next() { return BelowOne(uniform_(engine_)); }

void ClockRandomSource::ReseedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  engine_.seed(static_cast<std::mt19937_64::result_type>(ticks));
}

}  // namespace curvata
