#pragma once
// A graph played as a story's event: at each moment of the sweep, the story's scene with the
// graph's height in it. Graphs of speed move their subject by the running sum of the speed,
// graphs of a height or a level set that height, and a graph over another quantity than time
// shows that quantity growing with the cursor.
#include <cstdint>

#include "exercise/watch/figures.h"
#include "exercise/watch/line_art.h"
#include "exercise/watch/watch_track.h"

namespace curvata {

enum class SceneKind : std::uint8_t { Road, Hill, Slope, Circle, Candle, Tree, Castle, Tub, River, Ferris, YoYo, Square, Fuel, Money };

// What the scenes of the speed graphs have for a goal.
enum class Landmark : std::uint8_t { None, StopSign, Wall, Tree };

struct SceneRow {
  SceneKind kind;
  Figure figure;  // for the scenes of speed
  Landmark landmark;
};

// The scene of story n (1 to 20).
const SceneRow& SceneOf(int story);

// Where the parts of the scenes are, in the scene's units: for what is measured against them.
inline constexpr float kGroundY = 250;
inline constexpr float kFullLength = 200;  // the candle, the tree and the water at the graph's top
inline constexpr float kSquareSide = 200;  // the square's side at the right edge
inline constexpr float kRoadLeft = 40;
inline constexpr float kRoadRun = 300;     // the road a story's own graph drives, left to right

class WatchScene {
 public:
  // The graph `heights` played as story `story`, its subject drawn in `color`. The story's own
  // graph `own` sets the scale: it drives the road once, goes round the circle once, and its
  // square is a square.
  WatchScene(int story, const CurveProfile& heights, Color color, const CurveProfile& own);

  LineArt At(double place) const;
  const WatchTrack& Track() const { return track_; }

 private:
  const SceneRow& row_;
  WatchTrack track_;
  Color color_;
  double run_;   // the distance that drives the whole road
  double area_;  // the area at the graph's top, in squares of the whole side
  double stop_;  // how far along the road the story's own graph first stands still
};

}  // namespace curvata
