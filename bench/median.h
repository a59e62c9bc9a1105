/*
 * Sorts its own copy of the samples, which must number at least one.
 */
#pragma once
#include <algorithm>
#include <vector>

namespace curvata::bench {

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace curvata::bench
