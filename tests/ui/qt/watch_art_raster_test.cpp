// The Watch view's line art, filled shapes and all, drawn by the toolkit-free raster surface (the
// page's) against the desktop's Qt image surface: every story's scene and graph at the still
// moments and between them, at pixel ratios 1, 2 and 1.5, pixel for pixel.
//
// The bound: one row of pixels along a filled shape's level edge. Where such an edge falls
// exactly on a row of pixel centres (the water's level in story 11 at three quarters, ratio 1),
// Qt's polygon filler fills that row and the raster surface leaves it: 68 pixels, the most in any
// picture. Lines and every other edge match pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <iostream>
#include <string>

#include "exercise/watch/watch_show.h"
#include "support/raster_difference.h"
#include "ui/qt/image_surface.h"
#include "ui/raster_surface.h"

namespace curvata {
namespace {

using testing::DifferingPixels;
using testing::InkedPixels;

// At most one row across the shapes' width.
constexpr int kMaxDifferingPixels = 80;
constexpr double kPlaces[] = {0, 0.1, 0.25, 0.4, 0.5, 0.65, 0.75, 0.9, 1};

TEST(WatchArtRaster, EveryStorysSceneAndGraphMatchTheImageSurfaceAtEachRatio) {
  int most = 0;
  int pictures = 0;
  for (const double ratio : {1.0, 2.0, 1.5}) {
    ImageSurface image(QSize(static_cast<int>(kSceneWidth), static_cast<int>(kSceneHeight)), 1, 1, kWhite, ratio);
    RasterSurface raster(static_cast<int>(kSceneWidth), static_cast<int>(kSceneHeight), 1, 1, kWhite, ratio);
    for (int story = 1; story <= 20; ++story) {
      const WatchOffer offer{Control::btnWatch, story, WatchedGraph::Shape, story, kRed};
      const WatchShow show(offer, WatchedHeights(offer, Layout::Large, {}), Layout::Large, {});
      int inked = 0;  // a story's scene may start empty, as a square of no side
      for (const double place : kPlaces) {
        for (const LineArt& art : {show.SceneAt(place), show.GraphAt(place)}) {
          image.Clear();
          raster.Clear();
          DrawArt(art, image);
          DrawArt(art, raster);
          const int differing = DifferingPixels(image.Image(), raster);
          EXPECT_LE(differing, kMaxDifferingPixels) << "story " << story << " at " << place << " x" << ratio;
          inked = std::max(inked, InkedPixels(raster, kWhite));
          most = std::max(most, differing);
          ++pictures;
        }
      }
      EXPECT_GT(inked, 300 * ratio * ratio) << "not blank pictures: story " << story;
    }
  }
  std::cout << "[ pixels   ] " << pictures << " watched pictures, most differing pixels in one: " << most << "\n";
}

}  // namespace
}  // namespace curvata
