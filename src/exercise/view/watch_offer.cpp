#include "exercise/view/watch_offer.h"

namespace curvata {
namespace {

struct SpotPlace {
  WatchSpot spot;
  std::pair<int, int> large;
  std::pair<int, int> small;
};

// Left: the start of the answers' row, where the review button would be. DrawLeft: the start of
// the drawing's row, the prompt's place, which the verdict takes over. The small layout's row has
// no room beside the message and the buttons that lead on: there each offer stands under the
// graph's left end, its own place too, left of the horizontal caption.
constexpr SpotPlace kSpots[] = {
    {WatchSpot::Left, {300, 7125}, {2280, 5490}},
    {WatchSpot::DrawLeft, {1440, 7125}, {2280, 5490}},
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
