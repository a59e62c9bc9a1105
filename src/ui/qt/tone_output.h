#pragma once
// Plays a tone through the sound plugin, which it loads when the first tone is asked for; later
// tones reuse it. A missing or broken plugin, like a machine without sound, plays nothing and
// says nothing.
#include <QString>
#include <QStringList>
#include <vector>

namespace curvata {

class ToneSink;

class ToneOutput final {
 public:
  // `plugins`: where the plugin may be, first first.
  explicit ToneOutput(QStringList plugins = PluginPlaces());
  ~ToneOutput();
  ToneOutput(const ToneOutput&) = delete;
  ToneOutput& operator=(const ToneOutput&) = delete;

  // Stops what plays and plays the samples (mono, between -1 and 1, `rate` a second).
  void Play(const std::vector<float>& samples, int rate);
  void Stop();

  // Where the program's sound plugin is: installed, under the library folder beside the
  // program's; in a build tree, beside the program.
  static QStringList PluginPlaces();

 private:
  QStringList plugins_;
  bool tried_ = false;
  ToneSink* sink_ = nullptr;  // the plugin's instance, which its loader owns
};

}  // namespace curvata
