#pragma once
// A curve heard: a tone of two seconds whose pitch follows the curve's height from left to
// right, low for low, with a short tick wherever the curve comes down to the time axis.
#include <vector>

#include "exercise/curves/curve_profile.h"

namespace curvata {

inline constexpr int kToneRate = 22050;  // samples a second
inline constexpr double kToneSeconds = 2.0;
// Two octaves from the bottom of the graph to its top: wide, and comfortable to the ear.
inline constexpr double kBottomPitch = 220;
inline constexpr double kTopPitch = 880;

// The pitch, in hertz, of a height in hundredths of the graph's height (held to 0 to 100).
double PitchOfHeight(double height);

// When the curve comes down to the time axis, in seconds from the tone's start: where it
// starts on the axis, or reaches it from above.
std::vector<double> AxisTicks(const CurveProfile& profile, double seconds = kToneSeconds);

// The tone's samples, mono, between -1 and 1, kToneRate a second; silent where the curve does
// not reach.
// A watched graph's tone lasts as long as its sweep.
std::vector<float> CurveTone(const CurveProfile& profile, double seconds = kToneSeconds);

// A short tone at the pitch of one height, eased in and out so that a run of them does not click.
std::vector<float> HeightTone(double height);

}  // namespace curvata
