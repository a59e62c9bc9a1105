#include "exercise/sketches/sketch_reading.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace curvata {
namespace {

// Heights are hundredths of the graph's height, places hundredths of its width.
constexpr int kJoinedGap = 5;        // places a gap may span and the stroke still be one piece
constexpr int kDotWidth = 2;         // places: a piece no wider is a dot
constexpr double kSteepStep = 8;     // a fall from one place to the next this steep is no slope ...
constexpr double kDrop = 15;         // ... and one that goes this far down is a sudden drop
constexpr int kSmoothing = 2;        // places on each side averaged against a hand's wobble
constexpr double kWobble = 4;        // how far a hand strays from the straight line it means
constexpr double kVisible = 10;      // a run that rises or falls this far is a rise or a fall
constexpr double kSlope = 0.25;      // a straight stretch this steep goes up or down, however short
constexpr int kShortestLevel = 8;    // places: a shorter level run between two others is a turn

using Heights = std::vector<double>;

enum class Way : std::uint8_t { Up, Down, Flat };

struct Segment {
  Way way;
  int from;  // indices into the piece's heights
  int to;
};

double At(const Heights& h, int i) { return h[static_cast<std::size_t>(i)]; }

// The stretch's heights averaged over a few places on each side, within the stretch.
Heights Smoothed(const Heights& h, int a, int b) {
  Heights s(h.size());
  for (int i = a; i <= b; ++i) {
    const int lo = std::max(a, i - kSmoothing);
    const int hi = std::min(b, i + kSmoothing);
    double sum = 0;
    for (int k = lo; k <= hi; ++k) sum += At(h, k);
    s[static_cast<std::size_t>(i)] = sum / (hi - lo + 1);
  }
  return s;
}

// The corners of the straight lines a hand means, found by halving where the curve strays
// furthest from the line between two corners.
void Corners(const Heights& s, int a, int b, std::vector<int>& corners) {
  int furthest = -1;
  double most = kWobble;
  for (int i = a + 1; i < b; ++i) {
    const double line = At(s, a) + (At(s, b) - At(s, a)) * (i - a) / (b - a);
    if (const double off = std::abs(At(s, i) - line); off > most) {
      most = off;
      furthest = i;
    }
  }
  if (furthest < 0) return;
  Corners(s, a, furthest, corners);
  corners.push_back(furthest);
  Corners(s, furthest, b, corners);
}

Way WayOf(double change, int length) {
  const bool visible = std::abs(change) >= kVisible || std::abs(change) >= kSlope * length;
  if (!visible) return Way::Flat;
  return change > 0 ? Way::Up : Way::Down;
}

void JoinWays(std::vector<Segment>& segments) {
  std::vector<Segment> joined;
  for (const Segment& g : segments) {
    if (!joined.empty() && joined.back().way == g.way) joined.back().to = g.to;
    else joined.push_back(g);
  }
  segments = std::move(joined);
}

// A level run too short to be one: between two runs the same way it joins them, between a fall
// and a rise it is the turn and goes half to each, at an end it joins its neighbour.
void DropShortLevels(std::vector<Segment>& segments) {
  for (;;) {
    const auto shortLevel = std::find_if(segments.begin(), segments.end(), [&](const Segment& g) {
      return g.way == Way::Flat && g.to - g.from < kShortestLevel && segments.size() > 1;
    });
    if (shortLevel == segments.end()) return;
    const auto i = static_cast<std::size_t>(shortLevel - segments.begin());
    if (i == 0) {
      segments[1].from = segments[0].from;
    } else if (i + 1 == segments.size()) {
      segments[i - 1].to = segments[i].to;
    } else {
      const int middle = (segments[i].from + segments[i].to) / 2;
      segments[i - 1].to = middle;
      segments[i + 1].from = middle;
    }
    segments.erase(shortLevel);
    JoinWays(segments);
  }
}

// The runs of one stretch without a sudden drop, indices a to b.
std::vector<Segment> SegmentsOf(const Heights& h, int a, int b) {
  if (b <= a) return {};
  const Heights s = Smoothed(h, a, b);
  std::vector<int> corners{a};
  Corners(s, a, b, corners);
  corners.push_back(b);
  std::vector<Segment> segments;
  for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
    const int from = corners[k];
    const int to = corners[k + 1];
    segments.push_back({WayOf(At(s, to) - At(s, from), to - from), from, to});
  }
  JoinWays(segments);
  // A run that goes up or down by less than a visible change, over all its straight lines, is level.
  for (Segment& g : segments) {
    if (g.way != Way::Flat && std::abs(At(s, g.to) - At(s, g.from)) < kVisible) g.way = Way::Flat;
  }
  JoinWays(segments);
  DropShortLevels(segments);
  return segments;
}

ReadRun RunOf(const Heights& h, Run run, int from, int to, int offset) {
  const double high = *std::max_element(h.begin() + from, h.begin() + to + 1);
  return {run, from + offset, to + offset, At(h, from), At(h, to), high};
}

Run RunOfSegment(const Heights& h, const Segment& g) {
  if (g.way == Way::Up) return Run::Rises;
  if (g.way == Way::Down) return Run::Falls;
  double sum = 0;
  for (int i = g.from; i <= g.to; ++i) sum += At(h, i);
  return sum / (g.to - g.from + 1) <= kZeroHeight ? Run::AtZero : Run::Level;
}

// The runs of a piece, its heights h from place `offset` on: the stretches between its sudden
// drops, and the drops.
std::vector<ReadRun> RunsOf(const Heights& h, int offset) {
  std::vector<ReadRun> runs;
  const auto addStretch = [&](int a, int b) {
    for (const Segment& g : SegmentsOf(h, a, b)) runs.push_back(RunOf(h, RunOfSegment(h, g), g.from, g.to, offset));
  };
  const int last = static_cast<int>(h.size()) - 1;
  int start = 0;
  for (int i = 0; i < last;) {
    int steep = i;
    while (steep < last && At(h, steep) - At(h, steep + 1) >= kSteepStep) ++steep;
    if (steep > i && At(h, i) - At(h, steep) >= kDrop) {
      addStretch(start, i);
      runs.push_back(RunOf(h, Run::Drops, i, steep, offset));
      start = steep;
    }
    i = std::max(i + 1, steep);
  }
  addStretch(start, last);
  return runs;
}

// A piece's heights from its first to its last place, short gaps joined in straight lines.
Heights Joined(const CurveProfile& profile, int from, int to) {
  Heights h(profile.begin() + from, profile.begin() + to + 1);
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (!std::isnan(h[i])) continue;
    std::size_t next = i;
    while (std::isnan(h[next])) ++next;
    const double before = h[i - 1];
    for (std::size_t k = i; k < next; ++k) h[k] = before + (h[next] - before) * double(k - i + 1) / double(next - i + 1);
  }
  return h;
}

SketchPiece PieceOf(const CurveProfile& profile, int from, int to) {
  const Heights h = Joined(profile, from, to);
  const auto [low, high] = std::minmax_element(h.begin(), h.end());
  SketchPiece piece{from, to, h.front(), h.back(), *low, *high, {}};
  if (to - from >= kDotWidth) piece.runs = RunsOf(h, from);
  return piece;
}

}  // namespace

bool SketchReading::OnlyDots() const {
  return !pieces.empty() && std::all_of(pieces.begin(), pieces.end(), [](const SketchPiece& p) { return p.Dot(); });
}

SketchReading ReadingOf(const CurveProfile& heights) {
  SketchReading reading;
  const int places = static_cast<int>(heights.size());
  int from = -1;
  int last = -1;
  for (int i = 0; i < places; ++i) {
    if (std::isnan(heights[static_cast<std::size_t>(i)])) continue;
    if (from >= 0 && i - last - 1 > kJoinedGap) {
      reading.pieces.push_back(PieceOf(heights, from, last));
      from = -1;
    }
    if (from < 0) from = i;
    last = i;
  }
  if (from >= 0) reading.pieces.push_back(PieceOf(heights, from, last));
  return reading;
}

}  // namespace curvata
