#include "exercise/hearing/curve_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace curvata {
namespace {

constexpr double kLoudness = 0.3;
constexpr double kTickLoudness = 0.35;
constexpr double kTickPitch = 2400;
constexpr double kTickSeconds = 0.012;
// The tone fades in and out over this long, at its ends and where the curve begins or breaks
// off, going on at its last pitch while it fades, so that it never clicks by itself.
constexpr double kFadeSeconds = 0.008;
// A height this close to the axis is on it.
constexpr double kOnAxis = 0.5;


// The height at a fraction of the way across, between two places; a curve holds its height up
// to the next place where it has none, and NaN is left only between two such places.
double HeightAt(const CurveProfile& profile, double across) {
  const double place = across * (static_cast<double>(profile.size()) - 1);
  const auto left = static_cast<std::size_t>(std::floor(place));
  const std::size_t right = std::min(left + 1, profile.size() - 1);
  if (std::isnan(profile[right])) return profile[left];
  if (std::isnan(profile[left])) return profile[right];
  const double t = place - static_cast<double>(left);
  return profile[left] + t * (profile[right] - profile[left]);
}

}  // namespace

double PitchOfHeight(double height) {
  const double h = std::clamp(height, 0.0, 100.0) / 100;
  return kBottomPitch * std::pow(kTopPitch / kBottomPitch, h);
}

std::vector<double> AxisTicks(const CurveProfile& profile, double seconds) {
  std::vector<double> ticks;
  if (profile.size() < 2) return ticks;
  bool wasOn = false;  // a curve that starts on the axis ticks at once
  for (std::size_t i = 0; i < profile.size(); ++i) {
    const bool on = !std::isnan(profile[i]) && profile[i] <= kOnAxis;
    if (on && !wasOn) ticks.push_back(seconds * static_cast<double>(i) / static_cast<double>(profile.size() - 1));
    wasOn = on;
  }
  return ticks;
}

std::vector<float> CurveTone(const CurveProfile& profile, double seconds) {
  const int count = static_cast<int>(kToneRate * seconds);
  std::vector<float> samples(static_cast<std::size_t>(count), 0.0f);
  if (profile.size() < 2) return samples;
  const double fadeStep = 1.0 / (kFadeSeconds * kToneRate);
  double phase = 0;
  double pitch = kBottomPitch;
  double loudness = 0;
  for (int j = 0; j < count; ++j) {
    const double across = static_cast<double>(j) / (count - 1);
    const double height = HeightAt(profile, across);
    const bool sounds = !std::isnan(height);
    // Fade in at the start and wherever the curve begins, out before the end and any gap.
    const double toEnd = (count - 1 - j) / (kFadeSeconds * kToneRate);
    const double target = sounds ? std::min(1.0, toEnd) : 0.0;
    loudness = std::clamp(target, loudness - fadeStep, loudness + fadeStep);
    if (sounds) pitch = PitchOfHeight(height);
    phase += 2 * std::numbers::pi * pitch / kToneRate;
    samples[static_cast<std::size_t>(j)] = static_cast<float>(kLoudness * loudness * std::sin(phase));
  }
  const int tickLength = static_cast<int>(kTickSeconds * kToneRate);
  for (const double at : AxisTicks(profile, seconds)) {
    const int start = std::min(static_cast<int>(at * kToneRate), count - tickLength);
    for (int k = 0; k < tickLength; ++k) {
      const double t = static_cast<double>(k) / kToneRate;
      const double fall = 1.0 - static_cast<double>(k) / tickLength;
      samples[static_cast<std::size_t>(start + k)] +=
          static_cast<float>(kTickLoudness * fall * fall * std::sin(2 * std::numbers::pi * kTickPitch * t));
    }
  }
  return samples;
}

std::vector<float> HeightTone(double height) {
  constexpr double kSeconds = 0.15;
  constexpr double kStepLoudness = 0.4;
  const double pitch = PitchOfHeight(height);
  const auto count = static_cast<std::size_t>(kToneRate * kSeconds);
  std::vector<float> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double envelope = std::sin(std::numbers::pi * static_cast<double>(i) / static_cast<double>(count));
    samples[i] = static_cast<float>(kStepLoudness * envelope *
                                    std::sin(2 * std::numbers::pi * pitch * static_cast<double>(i) / kToneRate));
  }
  return samples;
}

}  // namespace curvata
