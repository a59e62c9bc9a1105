#pragma once
// The Watch view's behaviour: a graph offered by the exercise window, played as its story's event
// in a sweep of about four seconds, or as five still moments for a student who asks for less
// motion. The front ends give it the time and draw what it describes.
#include <array>
#include <string>
#include <vector>

#include "exercise/state/layout.h"
#include "exercise/state/exercise_state.h"
#include "exercise/view/exercise_view.h"
#include "exercise/view/watch_offer.h"
#include "exercise/watch/line_art.h"
#include "exercise/watch/watch_scene.h"
#include "exercise/watch/watch_telling.h"

namespace curvata {

inline constexpr double kSweepSeconds = 4;
// The moments shown side by side instead of the sweep.
inline constexpr std::array<double, 5> kStillPlaces{0, 0.25, 0.5, 0.75, 1};

// The heights of the offered graph: a bank curve or the introduction's speed graph as drawn in
// `layout`, or the student's sketch.
CurveProfile WatchedHeights(const WatchOffer& offer, Layout layout, const CurveProfile& sketch);

// What the view shows besides its pictures, in the chosen language.
struct WatchTexts {
  std::string title;       // the offer's caption: "Watch graph 2"
  std::string story;       // "A burning candle."
  std::string vertical;    // the graph's captions, "length" and "time"
  std::string horizontal;
  std::string replay;
  std::string close;
};

// The texts of watching `offer` from a window whose view and fields show it.
WatchTexts WatchTextsOf(const WatchOffer& offer, const ExerciseView& view, const ExerciseState& state);

class WatchShow {
 public:
  WatchShow(const WatchOffer& offer, const CurveProfile& heights, Layout layout, WatchTexts texts);

  // The time since the sweep began, in seconds; after the sweep it stays at the right edge.
  void SetTime(double seconds);
  void Replay() { SetTime(0); }
  double Place() const { return place_; }
  bool Finished() const { return place_ >= 1; }

  LineArt Scene() const { return SceneAt(place_); }
  LineArt Graph() const { return GraphAt(place_); }
  LineArt SceneAt(double place) const;
  LineArt GraphAt(double place) const;

  // The live line: the run the cursor is in, told as the story's event; empty where the graph
  // has a gap. A new run gives a new index, so that a front end says each run once.
  const std::string& Telling() const;
  int TellingIndex() const;
  // Every run's line, in order: what the still moments read.
  const std::vector<ToldRun>& Told() const { return told_; }

  const WatchTexts& Texts() const { return texts_; }
  const WatchOffer& Offer() const { return offer_; }
  // The graph's tone, as long as the sweep.
  std::vector<float> Tone() const;

 private:
  WatchOffer offer_;
  WatchScene scene_;
  WatchTexts texts_;
  std::vector<ToldRun> told_;
  double place_ = 0;
};

}  // namespace curvata
