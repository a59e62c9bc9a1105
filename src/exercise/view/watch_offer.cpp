#include "exercise/view/watch_offer.h"

namespace curvata {
namespace {

struct SpotPlace {
  WatchSpot spot;
  std::pair<int, int> large;
  std::pair<int, int> small;
};

// Left: the start of the answers' row, where the review button would be; in the small layout
// under the graph's left edge, so that it shows with Next Problem in a view 640 pixels wide.
// DrawLeft: the start of the drawing's row, the prompt's place, which the verdict takes over.
// BeforeNumbers: between the message and the numbers, where the introduction asks no "Which graph?".
constexpr SpotPlace kSpots[] = {
    {WatchSpot::Left, {300, 7125}, {2280, 6720}},
    {WatchSpot::DrawLeft, {1440, 7125}, {4560, 6720}},
    {WatchSpot::BeforeNumbers, {300, 7125}, {4500, 6720}},
};

}  // namespace

std::pair<int, int> WatchSpotCorner(WatchSpot spot, Control button, Layout layout) {
  for (const SpotPlace& place : kSpots) {
    if (place.spot == spot) return layout == Layout::Large ? place.large : place.small;
  }
  const TwipsRect& own = RectFor(SpecOf(button, 0), layout);
  return {own.left, own.top};
}

}  // namespace curvata
