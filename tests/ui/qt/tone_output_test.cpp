#include "ui/qt/tone_output.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "support/mapped_libraries.h"

namespace curvata {
namespace {

using testing::kSoundLibrary;
using testing::Maps;

const std::vector<float> kTone(480, 0.5f);

// The sound system is mapped by the first tone, not before, and the tones after reuse it.
TEST(ToneOutput, LoadsTheSoundPluginWithTheFirstTone) {
  ToneOutput tones({CURVATA_TONE_PLUGIN});
  EXPECT_FALSE(Maps(kSoundLibrary));
  tones.Play(kTone, 48000);
  EXPECT_TRUE(Maps(kSoundLibrary));
  tones.Play(kTone, 48000);
  tones.Stop();
}

// A plugin that is missing, or is no plugin, plays nothing and stops nothing, without a fault.
TEST(ToneOutput, WithoutAPluginPlaysNothing) {
  QTemporaryDir dir;
  const QString broken = dir.filePath("curvata-tones.so");
  std::ofstream(broken.toStdString()) << "not a library";
  for (const QStringList& places : {QStringList{dir.filePath("none.so")}, QStringList{broken}, QStringList{}}) {
    ToneOutput tones(places);
    tones.Play(kTone, 48000);
    tones.Play(kTone, 48000);
    tones.Stop();
  }
}

}  // namespace
}  // namespace curvata
