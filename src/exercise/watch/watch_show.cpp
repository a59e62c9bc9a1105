/*
 * Turns an offered graph into a timed show: the heights and texts are settled first, a WatchShow
 * is built from them, and the caller then feeds it the time and asks for pictures. SetTime reduces
 * the seconds to one place from 0 to 1, which the current scene, graph and spoken line all read.
 * Any other place can be drawn without moving the show.
 */
#include "exercise/watch/watch_show.h"

#include <algorithm>
#include <cmath>

#include "exercise/hearing/curve_tone.h"
#include "exercise/problems/problem_bank.h"
#include "exercise/watch/watch_graph.h"
#include "ui/catalogue.h"

namespace curvata {

CurveProfile WatchedHeights(const WatchOffer& offer, Layout layout, const CurveProfile& sketch) {
  switch (offer.graph) {
    case WatchedGraph::Shape: return ProfileOfShape(layout, offer.shape);
    case WatchedGraph::CarSpeed: return ProfileOfCarSpeed(layout);
    case WatchedGraph::Sketch: return sketch;
  }
  return {};
}

WatchTexts WatchTextsOf(const WatchOffer& offer, const ExerciseView& view, const ExerciseState& state) {
  return {view(offer.button).text, StoryOf(offer.story), state.VAxisLabel, state.HAxisLabel,
          std::string(Tr(N_("Replay"))), std::string(Tr(N_("Close")))};
}

WatchShow::WatchShow(const WatchOffer& offer, const CurveProfile& heights, Layout layout, WatchTexts texts)
    : offer_(offer),
      scene_(offer.story, heights, offer.color, ProfileOfShape(layout, offer.story)),
      texts_(std::move(texts)),
      told_(TellingOf(offer.story, heights)) {}

int WatchShow::TellingIndex() const {
  // The nearest place: the runs meet between two places, and the line never blanks between them.
  const long at = std::lround(place_ * (kProfileSamples - 1));
  // Runs hold whole places, so the cursor is rounded first: at 50.4 it counts as 50 and matches a
  // run 45..50, where the unrounded value would fall between that and 51..60.
  for (std::size_t i = 0; i < told_.size(); ++i) {
    if (at >= told_[i].from && at <= told_[i].to) return static_cast<int>(i);
  }
  return -1;
}

const std::string& WatchShow::Telling() const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::string kNone;
  const int index = TellingIndex();
  return index < 0 ? kNone : told_[static_cast<std::size_t>(index)].line;
}

// One second of the four gives 0.25.
void WatchShow::SetTime(double seconds) { place_ = std::clamp(seconds / kSweepSeconds, 0.0, 1.0); }

LineArt WatchShow::SceneAt(double place) const { return scene_.At(place); }

LineArt WatchShow::GraphAt(double place) const {
  return GraphArt(scene_.Track().Heights(), scene_.Track().At(place).height, place, offer_.color);
}

std::vector<float> WatchShow::Tone() const { return CurveTone(scene_.Track().Heights(), kSweepSeconds); }

}  // namespace curvata
