#pragma once
// The program's own texts: its name, the welcome and About windows' words, and the version line.
#include <string>

#include "shell/version.h"

namespace curvata {

inline constexpr char kProductName[] = "Curvata";
inline constexpr char kWelcomeCaption[] = "Welcome";
inline constexpr char kChooseMenu[] = "Select from the Programs menu at the top of the screen.";
inline constexpr char kAboutCaption[] = "About \"Curvata\"";
inline constexpr char kOk[] = "OK";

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
