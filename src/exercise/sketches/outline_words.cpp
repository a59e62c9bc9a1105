#include "exercise/sketches/outline_words.h"

#include <array>
#include <cstddef>

#include "ui/catalogue.h"

namespace curvata {
namespace {

// Translators: where a graph starts or ends, said of the story's graph and of the student's
// ("starts at the bottom", "ends high"); "bottom" is the time axis.
constexpr std::array<const char*, 5> kZones = {N_("at the bottom"), N_("low"), N_("in the middle"), N_("high"),
                                               N_("at the top")};
// Translators: what a stretch of a graph does from left to right; said of the story's graph and
// of the student's ("the story's graph stays level; yours falls").
constexpr std::array<const char*, 4> kRuns = {N_("rises"), N_("falls"), N_("stays level"), N_("drops suddenly")};
// Translators: {before} in "After {before}, ...": the stretch of the graph just before.
constexpr std::array<const char*, 4> kAfter = {N_("rising"), N_("falling"), N_("staying level"), N_("the sudden drop")};
// Translators: a stretch of a drawn graph after the one before it, in a list read aloud such as
// "rises, then stays level"; a language may need the graph as subject after its "then".
constexpr std::array<const char*, 4> kThen = {N_(", then rises"), N_(", then falls"), N_(", then stays level"),
                                              N_(", then drops suddenly")};

template <std::size_t N, typename Key>
std::string Word(const std::array<const char*, N>& table, Key key) {
  return std::string(Tr(table[static_cast<std::size_t>(key)]));
}

}  // namespace

std::string ZoneWords(Zone zone) { return Word(kZones, zone); }
std::string RunWords(Run run) { return Word(kRuns, run); }
std::string AfterWords(Run run) { return Word(kAfter, run); }

std::string DescribeOutline(const CurveOutline& outline) {
  if (outline.Empty()) return std::string(Tr(N_("Nothing drawn yet.")));
  std::string runs;
  for (const RunSpan& r : outline.runs) runs += runs.empty() ? RunWords(r.run) : Word(kThen, r.run);
  // Translators: the student's graph in words; {runs} is a list such as "rises, then falls".
  return Tr(N_("Starts {start}; {runs}; ends {end}."),
            {{"start", ZoneWords(ZoneOf(outline.startHeight))}, {"runs", runs}, {"end", ZoneWords(ZoneOf(outline.endHeight))}});
}

}  // namespace curvata
