#pragma once
// A graph the exercise window offers to watch, played as a story's event: which graph, as which
// story, and the button that plays it. The programs offer; the Watch view plays.
#include <cstdint>
#include <utility>

#include "exercise/view/controls.h"

namespace curvata {

enum class WatchedGraph : std::uint8_t { Shape, CarSpeed, Sketch };

struct WatchOffer {
  Control button = Control::btnWatch;
  int story = 0;  // 1 to 20
  WatchedGraph graph = WatchedGraph::Shape;
  int shape = 0;  // for a shape: the curve's shape, 1 to 20
  Color color = kBlack;
  friend bool operator==(const WatchOffer&, const WatchOffer&) = default;
};

// Where an offer's button goes: its own place in the table, or where the row has room beside the
// buttons that show with it.
enum class WatchSpot : std::uint8_t { Own, Left, DrawLeft };

// The top left corner, in twips, of the button `button` at `spot`.
std::pair<int, int> WatchSpotCorner(WatchSpot spot, Control button, Layout layout);

}  // namespace curvata
