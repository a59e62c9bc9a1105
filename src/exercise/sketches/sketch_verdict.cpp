#include "exercise/sketches/sketch_verdict.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "exercise/problems/marking_points.h"
#include "exercise/sketches/run_pattern.h"
#include "exercise/sketches/sketch_reading.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

constexpr int kGap = 5;           // places a sketch may leave out at an end of the story's time
constexpr double kTop = 95;       // a graph this high meets the top edge
constexpr double kHigher = 5;     // a part this much higher than another is plainly higher
constexpr double kBend = 1.5;     // a rise this many times steeper in its second half bends up

// The places the story's graph spans. A graph that leaves through the top ends where a sketch
// first meets the top, if that comes sooner: the sketch is complete there.
struct Span {
  int from = -1;
  int to = -1;
};

Span StorySpan(const CurveProfile& story, const CurveProfile& sketch) {
  const auto reached = [](double h) { return !std::isnan(h); };
  Span span;
  span.from = static_cast<int>(std::find_if(story.begin(), story.end(), reached) - story.begin());
  span.to = static_cast<int>(std::find_if(story.rbegin(), story.rend(), reached).base() - story.begin()) - 1;
  const auto at = [](const CurveProfile& p, int i) { return p[static_cast<std::size_t>(i)]; };
  if (at(story, span.to) < kTop || span.to + 1 == static_cast<int>(story.size())) return span;
  for (int i = span.from; i <= span.to; ++i) {
    if (at(sketch, i) >= kTop) return {span.from, i};
  }
  return span;
}

CurveProfile Within(const CurveProfile& sketch, Span span) {
  CurveProfile within(sketch.size(), std::nan(""));
  for (int i = span.from; i <= span.to; ++i) within[static_cast<std::size_t>(i)] = sketch[static_cast<std::size_t>(i)];
  return within;
}

// The part of the time the sketch leaves out, in words; empty when it leaves out none.
std::string LeftOut(const SketchReading& drawn, Span span) {
  const bool start = drawn.From() - span.from > kGap;
  const bool end = span.to - drawn.To() > kGap;
  if (start && end) return std::string(Tr(N_("the beginning and the end")));
  if (start) return std::string(Tr(N_("the beginning")));
  if (end) return std::string(Tr(N_("the end")));
  if (drawn.pieces.size() > 1) return std::string(Tr(N_("a stretch in the middle")));
  return "";
}

bool AtZero(double height) { return height <= kZeroHeight; }

// Whether the piece comes down to zero away from its two ends.
bool ZeroBetween(const SketchPiece& piece, const CurveProfile& sketch) {
  for (int i = piece.from + kGap; i <= piece.to - kGap; ++i) {
    if (AtZero(sketch[static_cast<std::size_t>(i)])) return true;
  }
  return false;
}

// How many times the piece changes between going up and going down, plus one.
int UpsAndDowns(const SketchPiece& piece) {
  int count = 0;
  bool lastUp = false;
  for (const ReadRun& r : piece.runs) {
    if (r.run == Run::Level || r.run == Run::AtZero) continue;
    const bool up = r.run == Run::Rises;
    if (count == 0 || up != lastUp) ++count;
    lastUp = up;
  }
  return count;
}

// Whether, after its first fall, the piece goes plainly higher than it went before it.
bool LaterHigher(const SketchPiece& piece) {
  const auto fall = std::find_if(piece.runs.begin(), piece.runs.end(),
                                 [](const ReadRun& r) { return r.run == Run::Falls || r.run == Run::Drops; });
  if (fall == piece.runs.end()) return false;
  double before = fall->high;
  for (auto r = piece.runs.begin(); r != fall; ++r) before = std::max(before, r->high);
  double after = 0;
  for (auto r = fall + 1; r != piece.runs.end(); ++r) after = std::max(after, r->high);
  return after >= before + kHigher;
}

bool BendsUp(const SketchPiece& piece, const CurveProfile& sketch) {
  const auto at = [&](int i) { return sketch[static_cast<std::size_t>(i)]; };
  const int middle = (piece.from + piece.to) / 2;
  const double first = at(middle) - at(piece.from);
  const double second = at(piece.to) - at(middle);
  return second > 0 && second >= kBend * std::max(first, 0.0);
}

bool Meets(const MarkingPoint& point, const SketchPiece& piece, const CurveProfile& sketch) {
  switch (point.mark) {
    case Mark::Runs: return RunsMatch(point.runs, RunLetters(piece.runs));
    case Mark::StartsAtZero: return AtZero(piece.startHeight);
    case Mark::EndsAtZero: return AtZero(piece.endHeight) || (!piece.runs.empty() && piece.runs.back().run == Run::AtZero);
    case Mark::ZeroBetween: return ZeroBetween(piece, sketch);
    case Mark::NeverZero: return !AtZero(piece.low);
    case Mark::AllZero: return RunLetters(piece.runs) == "Z";
    case Mark::UpAndDown: return UpsAndDowns(piece) >= 3;
    case Mark::LaterHigher: return LaterHigher(piece);
    case Mark::BendsUp: return BendsUp(piece, sketch);
  }
  return false;
}

}  // namespace

SketchVerdict JudgeSketch(const CurveProfile& sketch, int problem, const CurveProfile& storyGraph) {
  if (std::all_of(sketch.begin(), sketch.end(), [](double h) { return std::isnan(h); })) return {Judged::Nothing, std::string(Tr(N_("Draw the graph first: press and drag from left to right.")))};
  const Span span = StorySpan(storyGraph, sketch);
  const CurveProfile within = Within(sketch, span);
  const SketchReading drawn = ReadingOf(within);
  if (drawn.Empty() || drawn.OnlyDots()) {
    return {Judged::Dot, std::string(Tr(N_("That is a single point. Draw a line from left to right across the graph.")))};
  }
  if (const std::string part = LeftOut(drawn, span); !part.empty()) {
    // Translators: {part} is "the beginning", "the end", "the beginning and the end" or "a stretch in the middle".
    return {Judged::Partial, Tr(N_("Your graph leaves out {part} of the time; the story goes on there. Draw that part too."),
                                {{"part", part}})};
  }
  const SketchPiece& piece = drawn.pieces.front();
  for (const MarkingPoint& point : MarkingPointsOf(problem)) {
    if (!Meets(point, piece, within)) return {Judged::Wrong, std::string(Tr(point.reason))};
  }
  return {Judged::Right, ""};
}

}  // namespace curvata
