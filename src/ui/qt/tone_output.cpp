/*
 * Looks for the sound plugin on the first Play, taking the first path that yields a ToneSink, and
 * forwards Play and Stop to it.
 */
#include "ui/qt/tone_output.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include "ui/qt/tone_sink.h"

namespace curvata {

ToneOutput::ToneOutput(QStringList plugins) : plugins_(std::move(plugins)) {}

ToneOutput::~ToneOutput() { Stop(); }

QStringList ToneOutput::PluginPlaces() {
  const QString program = QCoreApplication::applicationDirPath();
  return {program + "/" CURVATA_TONE_PLUGIN_FROM_BIN "/" CURVATA_TONE_PLUGIN_NAME,
          program + "/" CURVATA_TONE_PLUGIN_NAME};
}

void ToneOutput::Stop() {
  if (sink_) sink_->Stop();
}

void ToneOutput::Play(const std::vector<float>& samples, int rate) {
  if (!tried_) {
    // Set before the search, so a failed search is not repeated.
    tried_ = true;
    for (const QString& place : plugins_) {
      QPluginLoader loader(place);
      // The loader's destructor does not unload the plugin, so sink_ outlives the loop.
      sink_ = qobject_cast<ToneSink*>(loader.instance());
      if (sink_) break;
    }
  }
  if (sink_) sink_->Play(samples, rate);
}

}  // namespace curvata
