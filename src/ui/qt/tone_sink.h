#pragma once
// What plays a tone: the sound plugin's one service. The program holds only this interface, so
// that the sound system's libraries are mapped when the first tone is asked for, not at start.
#include <QtPlugin>
#include <vector>

namespace curvata {

class ToneSink {
 public:
  virtual ~ToneSink() = default;
  // Stops what plays and plays the samples (mono, between -1 and 1, `rate` a second).
  virtual void Play(const std::vector<float>& samples, int rate) = 0;
  virtual void Stop() = 0;
};

}  // namespace curvata

#define CURVATA_TONE_SINK_IID "io.github.curvata.ToneSink/1"
Q_DECLARE_INTERFACE(curvata::ToneSink, CURVATA_TONE_SINK_IID)
