#pragma once
// The Watch view for the page: a graph the exercise offered, played as its story's event, with
// its two pictures (the scene and the graph) drawn in device pixels at the sizes the page's
// canvases have. Watching changes nothing in the exercise.
#include <array>
#include <memory>
#include <vector>

#include "exercise/watch/watch_show.h"
#include "ui/raster_surface.h"

namespace curvata {

// The pictures of the view, by the index the page names them with.
enum class WatchPicture : int { Scene = 0, Graph = 1 };

class WebWatch {
 public:
  WebWatch(const WatchOffer& offer, const CurveProfile& heights, Layout layout, WatchTexts texts);

  WatchShow& Show() { return show_; }
  const WatchShow& Show() const { return show_; }

  // A picture `cssWidth` by `cssHeight` CSS pixels at `ratio` device pixels each; drawn afresh.
  void Size(WatchPicture picture, double cssWidth, double cssHeight, double ratio);
  // Both pictures at the sweep's place now.
  void Paint();
  // The scene at a place of the sweep (0 to 1), for the still moments.
  void PaintScene(double place);

  // Null before the picture is sized.
  RasterSurface* Surface(WatchPicture picture) { return surfaces_[Slot(picture)].get(); }
  const RasterSurface* Surface(WatchPicture picture) const { return surfaces_[Slot(picture)].get(); }

 private:
  static std::size_t Slot(WatchPicture picture) { return static_cast<std::size_t>(picture); }
  void Draw(WatchPicture picture, const LineArt& art);

  WatchShow show_;
  std::array<std::unique_ptr<RasterSurface>, 2> surfaces_;
};

}  // namespace curvata
