#include "exercise/sketches/sketch_verdict.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "exercise/sketches/curve_outline.h"
#include "exercise/sketches/outline_words.h"
#include "ui/catalogue.h"

namespace curvata {
namespace {

constexpr int kGap = 5;                // places a sketch may leave out at an end of the story's graph
constexpr int kLongestDot = 2;         // places: a sketch no wider is a dot
constexpr double kHeightSlack = 12;    // a start or end this close to the story's is right, whatever its zone
constexpr int kSteepestFall = 5;       // places: a fall no longer than this, by a hand, is a drop
constexpr double kSmallTurn = 12;      // a rise or fall by less than this ...
constexpr int kShortTurn = 12;         // ... over fewer places is a turn a sketch may leave out

// The sketch where the story's graph is: what it draws beyond does not count.
CurveProfile Within(const CurveProfile& sketch, const CurveOutline& story) {
  CurveProfile within(sketch.size(), std::nan(""));
  for (int i = story.from; i <= story.to; ++i) within[static_cast<std::size_t>(i)] = sketch[static_cast<std::size_t>(i)];
  return within;
}

// The part of the time the sketch leaves out, in words; empty when it leaves out none.
std::string LeftOut(const CurveProfile& sketch, const CurveOutline& story) {
  int first = -1;
  int last = -1;
  bool middle = false;
  int gap = 0;
  for (int i = story.from; i <= story.to; ++i) {
    if (std::isnan(sketch[static_cast<std::size_t>(i)])) {
      ++gap;
      continue;
    }
    if (first >= 0 && gap > kGap) middle = true;
    if (first < 0) first = i;
    last = i;
    gap = 0;
  }
  const bool start = first - story.from > kGap;
  const bool end = story.to - last > kGap;
  if (start && end) return std::string(Tr(N_("the beginning and the end")));
  if (start) return std::string(Tr(N_("the beginning")));
  if (end) return std::string(Tr(N_("the end")));
  if (middle) return std::string(Tr(N_("a stretch in the middle")));
  return "";
}

bool Close(double sketch, double story) {
  return std::abs(sketch - story) <= kHeightSlack || ZoneOf(sketch) == ZoneOf(story);
}

// Whether a run of the sketch does what the story's does: a steep fall by hand is a drop.
bool Alike(const RunSpan& story, const RunSpan& sketch) {
  if (story.run == sketch.run) return true;
  return story.run == Run::Drops && sketch.run == Run::Falls && sketch.to - sketch.from < kSteepestFall;
}

// A level stretch that only a gentle bend makes, a hand's pause, or a small turn back and on
// (a wobble, or a curve that wanders): none needs matching.
bool Optional(const RunSpan& r) {
  if (r.run == Run::Level) return !r.firm;
  return r.run != Run::Drops && r.change < kSmallTurn && r.to - r.from < kShortTurn;
}

// Past an optional run and what continues the run before it.
std::size_t Past(const std::vector<RunSpan>& runs, std::size_t i, const RunSpan* before) {
  ++i;
  while (before != nullptr && i < runs.size() && runs[i].run == before->run) ++i;
  return i;
}

std::string RunDifference(const CurveOutline& story, const CurveOutline& sketch) {
  std::size_t i = 0;
  std::size_t j = 0;
  const RunSpan* before = nullptr;
  const auto after = [&](const char* first, const char* later, const std::string& storyDoes, const std::string& sketchDoes) {
    const char* text = before == nullptr ? first : later;
    return Tr(text, {{"before", before ? AfterWords(before->run) : ""}, {"story", storyDoes}, {"yours", sketchDoes}});
  };
  // Translators: the first stretch where the student's graph differs from the story's; {story}
  // and {yours} say what each does ("stays level", "falls").
  constexpr const char* kFirst = N_("At first the story's graph {story}; yours {yours}.");
  // Translators: {before} is what both graphs did just before ("rising", "the sudden drop").
  constexpr const char* kLater = N_("After {before}, the story's graph {story}; yours {yours}.");
  while (i < story.runs.size() || j < sketch.runs.size()) {
    const RunSpan* a = i < story.runs.size() ? &story.runs[i] : nullptr;
    const RunSpan* b = j < sketch.runs.size() ? &sketch.runs[j] : nullptr;
    if (a && b && Alike(*a, *b)) {
      before = a;
      ++i;
      ++j;
    } else if (a && Optional(*a)) {
      i = Past(story.runs, i, before);
    } else if (b && Optional(*b)) {
      j = Past(sketch.runs, j, before);
    } else if (a && b) {
      return after(kFirst, kLater, RunWords(a->run), RunWords(b->run));
    } else if (a) {
      // Translators: the student's graph stops doing anything where the story's goes on.
      return after(kFirst, N_("After {before}, the story's graph {story}; yours does not."), RunWords(a->run), "");
    } else {
      // Translators: the student's graph does one more thing where the story's goes on to its end as before.
      return after(kFirst, N_("After {before}, the story's graph goes on the same way; yours {yours}."), "",
                   RunWords(b->run));
    }
  }
  return "";
}

}  // namespace

SketchVerdict JudgeSketch(const CurveProfile& sketch, const CurveProfile& story) {
  const CurveOutline right = OutlineOf(story);
  const CurveProfile within = Within(sketch, right);
  const CurveOutline drawn = OutlineOf(within);
  if (OutlineOf(sketch).Empty()) return {Judged::Nothing, std::string(Tr(N_("Draw the graph first: press and drag from left to right.")))};
  if (drawn.Empty() || drawn.to - drawn.from < kLongestDot) {
    return {Judged::Dot, std::string(Tr(N_("That is a single point. Draw a line from left to right across the graph.")))};
  }
  if (const std::string part = LeftOut(within, right); !part.empty()) {
    // Translators: {part} is "the beginning", "the end", "the beginning and the end" or "a stretch in the middle".
    return {Judged::Partial, Tr(N_("Your graph leaves out {part} of the time; the story goes on there. Draw that part too."),
                                {{"part", part}})};
  }
  if (!Close(drawn.startHeight, right.startHeight)) {
    return {Judged::Wrong, Tr(N_("The story's graph starts {story}; yours starts {yours}."),
                              {{"story", ZoneWords(ZoneOf(right.startHeight))}, {"yours", ZoneWords(ZoneOf(drawn.startHeight))}})};
  }
  if (std::string difference = RunDifference(right, drawn); !difference.empty()) return {Judged::Wrong, difference};
  if (!Close(drawn.endHeight, right.endHeight)) {
    return {Judged::Wrong, Tr(N_("The story's graph ends {story}; yours ends {yours}."),
                              {{"story", ZoneWords(ZoneOf(right.endHeight))}, {"yours", ZoneWords(ZoneOf(drawn.endHeight))}})};
  }
  return {Judged::Right, ""};
}

}  // namespace curvata
