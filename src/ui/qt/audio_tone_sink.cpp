/*
 * Converts float samples to 16-bit mono and lets the audio sink pull them from a buffer held in
 * the object, so Play returns while the tone still sounds.
 */
#include "ui/qt/audio_tone_sink.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <algorithm>
#include <cstdint>

namespace curvata {

AudioToneSink::AudioToneSink() = default;

AudioToneSink::~AudioToneSink() { AudioToneSink::Stop(); }

void AudioToneSink::Stop() {
  // The sink reads from buffer_, so it stops and goes first; only then may Play resize bytes_.
  if (sink_) sink_->stop();
  sink_.reset();
  buffer_.close();
}

void AudioToneSink::Play(const std::vector<float>& samples, int rate) {
  Stop();
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(rate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;
  bytes_.resize(static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
  auto* out = reinterpret_cast<std::int16_t*>(bytes_.data());
  // Clamping keeps the product within 16 bits: 1.5 becomes 32767 and -1 becomes -32767.
  for (const float sample : samples) *out++ = static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767);
  buffer_.setBuffer(&bytes_);
  buffer_.open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(&buffer_);
}

}  // namespace curvata
