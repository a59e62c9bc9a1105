#pragma once
// A raster surface's pixels and samples as the page reads them.
#include <emscripten/val.h>

#include <vector>

#include "ui/raster_surface.h"

namespace curvata {

// A view of the surface's RGBA pixels inside wasm memory: valid until memory grows.
inline emscripten::val PixelsOf(const RasterSurface& surface) {
  const auto bytes = static_cast<std::size_t>(surface.Width()) * static_cast<std::size_t>(surface.Height()) * 4;
  return emscripten::val(emscripten::typed_memory_view(bytes, surface.Pixels()));
}

// Device pixels as { left, top, width, height } (width 0: none).
inline emscripten::val ChangeOf(const PixelRect& changed) {
  emscripten::val rect = emscripten::val::object();
  rect.set("left", changed.left);
  rect.set("top", changed.top);
  rect.set("width", changed.Empty() ? 0 : changed.right - changed.left);
  rect.set("height", changed.Empty() ? 0 : changed.bottom - changed.top);
  return rect;
}

// Samples as a Float32Array of their own.
inline emscripten::val SamplesOf(const std::vector<float>& tone) {
  return emscripten::val(emscripten::typed_memory_view(tone.size(), tone.data())).call<emscripten::val>("slice");
}

}  // namespace curvata
