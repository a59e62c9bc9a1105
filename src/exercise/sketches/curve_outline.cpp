#include "exercise/sketches/curve_outline.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace curvata {
namespace {

// Heights are hundredths of the graph's height, places hundredths of its width.
constexpr double kDrop = 15;         // a fall from one place to the next this high is sudden
constexpr int kSmoothing = 2;        // places on each side averaged against a hand's wobble
constexpr int kSlopeReach = 3;       // places on each side a slope is read over
constexpr double kLevelSlope = 0.3;  // a slope under this, height per place, is level
constexpr int kShortest = 6;         // places: a shorter run is a wobble and joins its neighbour
constexpr double kLeast = 6;         // a rise or fall that changes the height less is level
constexpr int kFirmLength = 15;      // a level run this long ...
constexpr double kFirmChange = 3;    // ... that strays no more than this is one a sketch needs

// The curve between its first and last place, gaps joined in straight lines.
std::vector<double> Joined(const CurveProfile& profile, int from, int to) {
  std::vector<double> h(profile.begin() + from, profile.begin() + to + 1);
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (!std::isnan(h[i])) continue;
    std::size_t next = i;
    while (std::isnan(h[next])) ++next;
    const double before = h[i - 1];
    for (std::size_t k = i; k < next; ++k) h[k] = before + (h[next] - before) * double(k - i + 1) / double(next - i + 1);
  }
  return h;
}

std::vector<double> Smoothed(const std::vector<double>& h, int a, int b) {
  std::vector<double> s(h.size());
  for (int i = a; i <= b; ++i) {
    const int lo = std::max(a, i - kSmoothing);
    const int hi = std::min(b, i + kSmoothing);
    double sum = 0;
    for (int k = lo; k <= hi; ++k) sum += h[static_cast<std::size_t>(k)];
    s[static_cast<std::size_t>(i)] = sum / (hi - lo + 1);
  }
  return s;
}

int Length(const RunSpan& r) { return r.to - r.from + 1; }

void JoinAlike(std::vector<RunSpan>& runs) {
  std::vector<RunSpan> joined;
  for (const RunSpan& r : runs) {
    if (!joined.empty() && joined.back().run == r.run) joined.back().to = r.to;
    else joined.push_back(r);
  }
  runs = std::move(joined);
}

// The runs of one stretch without a sudden drop, places a to b.
std::vector<RunSpan> RunsOf(const std::vector<double>& h, int a, int b) {
  const std::vector<double> s = Smoothed(h, a, b);
  const auto at = [&](int i) { return s[static_cast<std::size_t>(i)]; };
  std::vector<RunSpan> runs;
  for (int i = a; i <= b; ++i) {
    const int lo = std::max(a, i - kSlopeReach);
    const int hi = std::min(b, i + kSlopeReach);
    const double slope = hi > lo ? (at(hi) - at(lo)) / (hi - lo) : 0;
    const Run run = slope > kLevelSlope ? Run::Rises : slope < -kLevelSlope ? Run::Falls : Run::Level;
    runs.push_back({run, i, i, false});
  }
  JoinAlike(runs);
  // A wobble joins the longer of its neighbours, the shortest first.
  while (runs.size() > 1) {
    const auto shortest = std::min_element(runs.begin(), runs.end(), [](const RunSpan& x, const RunSpan& y) { return Length(x) < Length(y); });
    if (Length(*shortest) >= kShortest) break;
    const auto i = static_cast<std::size_t>(shortest - runs.begin());
    const bool intoBefore = i + 1 == runs.size() || (i > 0 && Length(runs[i - 1]) >= Length(runs[i + 1]));
    RunSpan& into = intoBefore ? runs[i - 1] : runs[i + 1];
    into.from = std::min(into.from, shortest->from);
    into.to = std::max(into.to, shortest->to);
    runs.erase(shortest);
    JoinAlike(runs);
  }
  for (RunSpan& r : runs) {
    if (r.run != Run::Level && std::abs(at(r.to) - at(r.from)) < kLeast) r.run = Run::Level;
  }
  JoinAlike(runs);
  for (RunSpan& r : runs) {
    r.change = std::abs(at(r.to) - at(r.from));
    if (r.run != Run::Level || Length(r) < kFirmLength) continue;
    const auto [low, high] = std::minmax_element(s.begin() + r.from, s.begin() + r.to + 1);
    r.firm = *high - *low <= kFirmChange;
  }
  return runs;
}

}  // namespace

Zone ZoneOf(double height) {
  if (height < 8) return Zone::Bottom;
  if (height < 35) return Zone::Low;
  if (height < 65) return Zone::Middle;
  if (height < 92) return Zone::High;
  return Zone::Top;
}

CurveOutline OutlineOf(const CurveProfile& profile) {
  CurveOutline outline;
  const auto reached = [](double h) { return !std::isnan(h); };
  const auto first = std::find_if(profile.begin(), profile.end(), reached);
  if (first == profile.end()) return outline;
  outline.from = static_cast<int>(first - profile.begin());
  outline.to = static_cast<int>(std::find_if(profile.rbegin(), profile.rend(), reached).base() - profile.begin()) - 1;
  const std::vector<double> h = Joined(profile, outline.from, outline.to);
  outline.startHeight = h.front();
  outline.endHeight = h.back();
  const int last = static_cast<int>(h.size()) - 1;
  int start = 0;
  for (int i = 0; i <= last; ++i) {
    const bool drop = i < last && h[static_cast<std::size_t>(i)] - h[static_cast<std::size_t>(i) + 1] >= kDrop;
    if (!drop && i < last) continue;
    for (RunSpan r : RunsOf(h, start, i)) outline.runs.push_back({r.run, r.from + outline.from, r.to + outline.from, r.firm, r.change});
    if (drop) {
      const double fall = h[static_cast<std::size_t>(i)] - h[static_cast<std::size_t>(i) + 1];
      outline.runs.push_back({Run::Drops, i + outline.from, i + 1 + outline.from, false, fall});
    }
    start = i + 1;
  }
  return outline;
}

}  // namespace curvata
