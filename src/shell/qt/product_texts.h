#pragma once
// The program's own texts for the welcome and About windows, and its version.
#include <cstdint>
#include <string>

namespace curvata {

inline constexpr std::int16_t kVersionMajor = 2;
inline constexpr std::int16_t kVersionMinor = 3;

// Two lines joined by character 13. It opens with a blank because the version
// line runs straight on into it.
inline constexpr char kProductNotice[] =
    " Copyright \u00A9 2026 The Curvata developers\rFree software under the MIT licence.";
inline constexpr char kContactLine[] = "Please report problems and questions on the project's issue tracker.";
inline constexpr char kHistoryNote[] =
    "Curvata was first released in 2026. It teaches students to read a graph as the picture of an event.";
inline constexpr char kThanksNote[] =
    "Curvata stands on free software. Thanks to the Qt toolkit, which draws every window, and to everyone "
    "who writes and shares the libraries, compilers and tools that build it.";

// "This is version 2.3" followed by the product notice.
std::string VersionLine();

}  // namespace curvata
