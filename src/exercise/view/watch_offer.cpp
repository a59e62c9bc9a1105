#include "exercise/view/watch_offer.h"

namespace curvata {
namespace {

struct SpotPlace {
  WatchSpot spot;
  std::pair<int, int> large;
  std::pair<int, int> small;
};

// Left: the start of the answers' row, where the review button would be. DrawLeft: the start of
// the drawing's row, the prompt's place, which the verdict takes over.
constexpr SpotPlace kSpots[] = {
    {WatchSpot::Left, {300, 7125}, {1140, 6765}},
    {WatchSpot::DrawLeft, {1440, 7125}, {4560, 6720}},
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
