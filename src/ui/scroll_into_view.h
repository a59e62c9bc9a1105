#pragma once
// How far a scrolling view moves to show a span along one axis: the least distance.
// A span longer than the view cannot be shown whole; the view then shows its start,
// where a reader begins.

namespace curvata {

// The distance to add to the view's position so that [lo, hi) shows in [viewLo, viewHi).
constexpr int ScrollToShow(int lo, int hi, int viewLo, int viewHi) {
  if (lo < viewLo || hi - lo > viewHi - viewLo) return lo - viewLo;
  return hi > viewHi ? hi - viewHi : 0;
}

}  // namespace curvata
