#pragma once
// How far a scrolling view moves to show a span along one axis: the least distance.
// A span longer than the view cannot be shown whole; the view then shows its start,
// where a reader begins.
#include <algorithm>
#include <span>

namespace curvata {

// The distance to add to the view's position so that [lo, hi) shows in [viewLo, viewHi).
constexpr int ScrollToShow(int lo, int hi, int viewLo, int viewHi) {
  if (lo < viewLo || hi - lo > viewHi - viewLo) return lo - viewLo;
  return hi > viewHi ? hi - viewHi : 0;
}

// [lo, hi) along one axis; empty when hi <= lo.
struct Span {
  int lo = 0;
  int hi = 0;
  constexpr bool Empty() const { return hi <= lo; }
  constexpr int Length() const { return hi - lo; }
  constexpr Span With(Span other) const {
    if (other.Empty()) return *this;
    return Empty() ? other : Span{std::min(lo, other.lo), std::max(hi, other.hi)};
  }
};

// The distance to add to the view's position so that it shows whole, in their order of
// importance, as many of `parts` as fit together: a part that does not fit with those before
// it is passed over, so that the view's edge cuts that one, not one that matters more. The
// least distance that does so; a first part longer than the view shows its start.
constexpr int ScrollToShowParts(std::span<const Span> parts, int viewLo, int viewHi) {
  Span kept;
  for (const Span part : parts) {
    if (!part.Empty() && (kept.Empty() || kept.With(part).Length() <= viewHi - viewLo)) kept = kept.With(part);
  }
  return kept.Empty() ? 0 : ScrollToShow(kept.lo, kept.hi, viewLo, viewHi);
}

}  // namespace curvata
