#pragma once
// The exercise window's drawing surface on its own, at 15 twips per pixel, for
// looking at the graphs and timing them without opening a window.
#include <memory>

#include "exercise/controls.h"
#include "exercise/exercise_view.h"
#include "ui/qt/image_surface.h"

namespace curvata {

inline constexpr int kCanvasTwipsPerPixel = 15;

// Twips per drawing unit across: a pixel in the large layout, the small layout's own unit.
inline double CanvasUnitTwipsX(Layout layout) {
  return layout == Layout::Large ? kCanvasTwipsPerPixel : kSmallUnitTwipsX;
}

inline std::unique_ptr<ImageSurface> MakeCanvasImage(Layout layout, Color back = kWhite) {
  const TwipsRect& client = layout == Layout::Large ? kLargeClient : kSmallClient;
  return std::make_unique<ImageSurface>(
      QSize(client.width / kCanvasTwipsPerPixel, client.height / kCanvasTwipsPerPixel),
      CanvasUnitTwipsX(layout) / kCanvasTwipsPerPixel, 1.0, back);
}

// The controls the canvas places, in the same units.
inline ExerciseView MakeCanvasView(Layout layout) {
  return ExerciseView(layout, CanvasUnitTwipsX(layout), kCanvasTwipsPerPixel);
}

}  // namespace curvata
