#pragma once
// The raster surface's pixels against a Qt image of the same strokes.
#include <QImage>
#include <cstdint>

#include "ui/raster_surface.h"

namespace curvata::testing {

// Device pixels of the Qt image and the raster buffer that differ; all of them if their sizes do.
inline int DifferingPixels(const QImage& image, const RasterSurface& raster) {
  if (image.width() != raster.Width() || image.height() != raster.Height()) return image.width() * image.height();
  int differing = 0;
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const std::uint8_t* px = raster.Pixels() + static_cast<std::size_t>(y) * raster.Width() * 4;
    for (int x = 0; x < image.width(); ++x, px += 4) {
      differing += qRed(row[x]) != px[0] || qGreen(row[x]) != px[1] || qBlue(row[x]) != px[2];
    }
  }
  return differing;
}

// Logical pixels of the raster that are not the background `back`.
inline int InkedPixels(const RasterSurface& raster, Color back) {
  int inked = 0;
  for (int y = 0; y < raster.Height(); ++y) {
    for (int x = 0; x < raster.Width(); ++x) inked += raster.At(x, y) != back;
  }
  return inked;
}

}  // namespace curvata::testing
