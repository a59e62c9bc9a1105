#pragma once
// The exercise window's drawing surface on its own, at 15 twips per pixel, for
// looking at the graphs and timing them without opening a window.
#include <memory>

#include "exercise/view/controls.h"
#include "exercise/view/exercise_view.h"
#include "ui/qt/image_surface.h"

namespace curvata {

inline constexpr ScreenInfo kCanvasScreen{};  // 15 twips a pixel
inline constexpr int kCanvasTwipsPerPixel = 15;

inline double CanvasUnitTwipsX(Layout layout) { return DrawingUnitTwipsX(layout, kCanvasScreen); }

// The canvas's size in pixels and its drawing unit in pixels.
struct CanvasGeometry {
  int width;
  int height;
  double pxPerUnitX;
  double pxPerUnitY;
};

inline CanvasGeometry CanvasOf(Layout layout) {
  const TwipsRect& client = ClientRect(layout);
  return {PixelsOf(client.width, kCanvasTwipsPerPixel), PixelsOf(client.height, kCanvasTwipsPerPixel),
          CanvasUnitTwipsX(layout) / kCanvasTwipsPerPixel, DrawingUnitTwipsY(layout, kCanvasScreen) / kCanvasTwipsPerPixel};
}

inline std::unique_ptr<ImageSurface> MakeCanvasImage(Layout layout, Color back = kWhite) {
  const CanvasGeometry c = CanvasOf(layout);
  return std::make_unique<ImageSurface>(QSize(c.width, c.height), c.pxPerUnitX, c.pxPerUnitY, back);
}

// The controls the canvas places, in the same units.
inline ExerciseView MakeCanvasView(Layout layout) {
  return ExerciseView(layout, CanvasUnitTwipsX(layout), kCanvasTwipsPerPixel);
}

}  // namespace curvata
