#pragma once
// Plays a tone through the system's default audio output. A machine without sound plays
// nothing and says nothing; the audio system is opened only when the first tone plays.
#include <QBuffer>
#include <QByteArray>
#include <memory>
#include <vector>

class QAudioSink;

namespace curvata {

class ToneOutput final {
 public:
  ToneOutput();
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  // Stops what plays and plays the samples (mono, between -1 and 1, `rate` a second).
  void Play(const std::vector<float>& samples, int rate);
  void Stop();

 private:
  std::unique_ptr<QAudioSink> sink_;
  QByteArray bytes_;
  QBuffer buffer_;
};

}  // namespace curvata
