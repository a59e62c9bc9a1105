// Runs only where the test process has a device pixel ratio above 1 (ctest starts
// it again with QT_SCALE_FACTOR=2 and 1.5): the window then draws at full resolution.
#include <gtest/gtest.h>

#include <QApplication>

#include "exercise/qt/exercise_form.h"
#include "support/practice_harness.h"
#include "support/test_screens.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

struct BlackStretch {
  int start = -1;
  int length = 0;
};

// The first run of black pixels along device row y.
BlackStretch BlackRun(const QImage& image, int y) {
  BlackStretch run;
  for (int x = 0; x < image.width(); ++x) {
    if (FromQColor(image.pixelColor(x, y)) != kBlack) {
      if (run.start >= 0) break;
      continue;
    }
    if (run.start < 0) run.start = x;
    ++run.length;
  }
  return run;
}

TEST(HighDensity, TheGraphIsDrawnAtTheScreensFullResolution) {
  SeededRandomSource random(1);
  ExerciseWindow exercise(Layout::Large, 15, 15, random);
  ExerciseForm form(exercise, kLargeScreen);
  const qreal ratio = form.devicePixelRatioF();
  if (ratio == 1.0) GTEST_SKIP() << "needs QT_SCALE_FACTOR above 1";
  form.Load(1);
  const QImage& image = form.Surface().Image();
  EXPECT_EQ(image.size(), (QSizeF(765, 575) * ratio).toSize());
  EXPECT_EQ(form.size(), QSize(765, 575)) << "logical pixels keep their meaning";

  // The same drawing at ratio 1, for its positions.
  ImageSurface plain({765, 575}, 1, 1, kWhite);
  plain.Line({96, 36}, {96, 386}, kBlack);
  plain.Line({95, 36}, {95, 387}, kBlack);
  const BlackStretch logical = BlackRun(plain.Image(), 200);
  const BlackStretch device = BlackRun(image, static_cast<int>(200 * ratio));
  EXPECT_NEAR(device.start, logical.start * ratio, 1.0);
  EXPECT_NEAR(device.length, logical.length * ratio, 1.0) << "finer lines, not an upscaled image";
}

}  // namespace
}  // namespace curvata
