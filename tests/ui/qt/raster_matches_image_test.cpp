// The toolkit-free raster surface against the desktop's Qt image surface: every
// picture the exercise window draws (each practice problem as shown, after each
// wrong pick and answered, and every introduction screen) is recorded once, then
// replayed onto both surfaces at each layout's pixel scale and at pixel ratios 1,
// 2 and 1.5, and the pixels are compared.
//
// The bound: none. RasterSurface reproduces Qt's raster engine step by step for
// strokes inside the image (same rounding, same 1/64-pixel snapping, same 16.16
// walk), and random strokes of every kind at these ratios and scales match Qt's
// pixels exactly unless a line crosses the image's edge, where Qt's clipping
// arithmetic can flip one or two pixels along it; the window draws nothing across
// the edge. A picture with any differing pixel is a real divergence to look at.
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "exercise/problems/problem_bank.h"
#include "exercise/view/controls.h"
#include "exercise/window/exercise_window.h"
#include "support/canvas_image.h"
#include "support/lesson_player.h"
#include "support/recording_surface.h"
#include "support/raster_difference.h"
#include "ui/qt/image_surface.h"
#include "ui/raster_surface.h"
#include "ui/seeded_random.h"
#include "ui/stroke_log.h"

namespace curvata {
namespace {

using testing::DifferingPixels;
using testing::InkedPixels;

constexpr Color kBack = kWhite;
constexpr std::uint32_t kSeed = 20240611;
constexpr int kMaxDifferingPixels = 0;

struct Picture {
  std::string name;
  std::vector<RecordedStroke> strokes;
};

// The practice's first pass from the seed: each problem as shown, after each
// wrong pick and after the right one.
std::vector<Picture> PracticePictures(Layout layout) {
  SeededRandomSource random(kSeed);
  StrokeLog surface(kBack);
  testing::RecordingCaptionBox vaxis;
  ExerciseWindow window(layout, CanvasUnitTwipsX(layout), kCanvasTwipsPerPixel, random);
  window.Load(surface, vaxis, 2);
  std::vector<Picture> pictures;
  std::vector<bool> seen(kProblemCount + 1, false);
  for (int i = 0; i < kProblemCount; ++i) {
    if (window.State().AcceptAnswer != -1) {
      ADD_FAILURE() << "no problem waits after " << i << " problems";
      break;
    }
    const int problem = window.State().ProblemNum;
    const std::string name = "problem " + std::to_string(problem);
    seen[static_cast<std::size_t>(problem)] = true;
    pictures.push_back({name + " shown", surface.strokes});
    const int right = window.State().GraphNumber[1];
    for (int n = 1; n <= 3; ++n) {
      if (n == right) continue;
      window.KeyPress('0' + n);
      pictures.push_back({name + " after wrong " + std::to_string(n), surface.strokes});
    }
    window.KeyPress('0' + right);
    pictures.push_back({name + " answered", surface.strokes});
    window.PressDefaultButton();
  }
  for (int p = 1; p <= kProblemCount; ++p) EXPECT_TRUE(seen[static_cast<std::size_t>(p)]) << "problem " << p;
  return pictures;
}

// The introduction's screens, one after each input of the whole lesson.
std::vector<Picture> IntroductionPictures(Layout layout) {
  const testing::LayoutFigures& figures = testing::kLayouts[layout == Layout::Large ? 0 : 1];
  testing::LessonPlayer player(figures);
  std::vector<Picture> pictures{{"introduction start", player.surface.strokes}};
  int step = 0;
  for (char input : testing::kWholeLesson) {
    player.Play(std::string_view(&input, 1));
    pictures.push_back({"introduction " + std::to_string(++step) + " '" + input + "'", player.surface.strokes});
  }
  return pictures;
}

struct Totals {
  int pictures = 0;
  int strokes = 0;
  double qtSeconds = 0;      // replaying onto the image surface, painter finished
  double rasterSeconds = 0;  // replaying onto the raster surface
  int max = 0;
  long long total = 0;
};

void Compare(const char* kind, Layout layout, double ratio, const std::vector<Picture>& pictures, Totals& totals) {
  const CanvasGeometry c = CanvasOf(layout);
  std::ostringstream counts;
  int leastInked = -1;
  ImageSurface image(QSize(c.width, c.height), c.pxPerUnitX, c.pxPerUnitY, kBack, ratio);
  RasterSurface raster(c.width, c.height, c.pxPerUnitX, c.pxPerUnitY, kBack, ratio);
  for (const Picture& picture : pictures) {
    image.Clear();
    raster.Clear();
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    Replay(picture.strokes, image);
    const QImage& drawn = image.Image();
    const auto t1 = Clock::now();
    Replay(picture.strokes, raster);
    const auto t2 = Clock::now();
    totals.qtSeconds += std::chrono::duration<double>(t1 - t0).count();
    totals.rasterSeconds += std::chrono::duration<double>(t2 - t1).count();
    totals.strokes += static_cast<int>(picture.strokes.size());
    const int differing = DifferingPixels(drawn, raster);
    counts << ' ' << differing;
    const int inked = InkedPixels(raster, kBack);
    if (leastInked < 0 || inked < leastInked) leastInked = inked;
    EXPECT_LE(differing, kMaxDifferingPixels)
        << kind << ' ' << (layout == Layout::Large ? "large" : "small") << " x" << ratio << ' ' << picture.name
        << " (" << picture.strokes.size() << " strokes)";
    ++totals.pictures;
    totals.max = std::max(totals.max, differing);
    totals.total += differing;
  }
  std::cout << "[ pixels   ] " << kind << ' ' << (layout == Layout::Large ? "large" : "small") << " x" << ratio
            << ", differing pixels per picture:" << counts.str() << " (least inked picture: " << leastInked
            << " pixels)\n";
  // Not a comparison of blank images: every practice picture shows the axes and curves.
  if (std::string(kind) == "practice") {
    EXPECT_GT(leastInked, 2000 * ratio * ratio);
  }
}

TEST(RasterMatchesImage, EveryPracticeProblemAndIntroductionScreenOnBothLayoutsAndRatios) {
  Totals totals;
  for (Layout layout : {Layout::Large, Layout::Small}) {
    const std::vector<Picture> practice = PracticePictures(layout);
    const std::vector<Picture> introduction = IntroductionPictures(layout);
    ASSERT_GE(practice.size(), static_cast<std::size_t>(kProblemCount * 4));
    ASSERT_EQ(introduction.size(), testing::kWholeLesson.size() + 1);
    for (double ratio : {1.0, 2.0, 1.5}) {
      Compare("practice", layout, ratio, practice, totals);
      Compare("introduction", layout, ratio, introduction, totals);
    }
  }
  std::cout << "[ pixels   ] " << totals.pictures << " pictures, differing pixels: max " << totals.max << ", total "
            << totals.total << "; " << totals.strokes << " strokes drawn in " << totals.qtSeconds * 1e3
            << " ms on the image surface, " << totals.rasterSeconds * 1e3 << " ms on the raster surface\n";
  ::testing::Test::RecordProperty("pictures", totals.pictures);
  ::testing::Test::RecordProperty("max_differing_pixels", totals.max);
  ::testing::Test::RecordProperty("total_differing_pixels", static_cast<int>(totals.total));
}

}  // namespace
}  // namespace curvata
