#pragma once
// The sound plugin: plays a tone through the system's default audio output with Qt Multimedia.
// A machine without sound plays nothing and says nothing.
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <memory>

#include "ui/qt/tone_sink.h"

class QAudioSink;

namespace curvata {

class AudioToneSink final : public QObject, public ToneSink {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID CURVATA_TONE_SINK_IID)
  Q_INTERFACES(curvata::ToneSink)

 public:
  AudioToneSink();
  ~AudioToneSink() override;

  void Play(const std::vector<float>& samples, int rate) override;
  void Stop() override;

 private:
  std::unique_ptr<QAudioSink> sink_;
  QByteArray bytes_;
  QBuffer buffer_;
};

}  // namespace curvata
