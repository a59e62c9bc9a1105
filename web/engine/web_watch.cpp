/*
 * Pictures pass from the show as line art onto one raster surface each, which Size must create
 * before a paint can reach it.
 */
#include "web_watch.h"

#include <cmath>

namespace curvata {

WebWatch::WebWatch(const WatchOffer& offer, const CurveProfile& heights, Layout layout, WatchTexts texts)
    : show_(offer, heights, layout, std::move(texts)) {}

void WebWatch::Size(WatchPicture picture, double cssWidth, double cssHeight, double ratio) {
  const int width = static_cast<int>(std::lround(cssWidth));
  const int height = static_cast<int>(std::lround(cssHeight));
  // Each axis scales on its own, so a width of half kSceneWidth gives 0.5 whatever the height.
  // Replacing the surface invalidates pointers Surface returned earlier.
  surfaces_[Slot(picture)] = std::make_unique<RasterSurface>(
      width, height, width / static_cast<double>(kSceneWidth), height / static_cast<double>(kSceneHeight), kWhite, ratio);
}

void WebWatch::Draw(WatchPicture picture, const LineArt& art) {
  RasterSurface* surface = Surface(picture);
  // An unsized picture is skipped, so either one can be painted alone.
  if (!surface) return;
  // A clear puts back only what the last picture inked, so a frame costs what it draws.
  surface->Clear();
  DrawArt(art, *surface);
}

void WebWatch::Paint() {
  Draw(WatchPicture::Scene, show_.Scene());
  Draw(WatchPicture::Graph, show_.Graph());
}

void WebWatch::PaintScene(double place) { Draw(WatchPicture::Scene, show_.SceneAt(place)); }

}  // namespace curvata
