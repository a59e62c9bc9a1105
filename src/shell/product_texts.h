#pragma once
// The program's own texts: its name, the welcome and About windows' words, and the version line.
#include <string>

#include "ui/catalogue.h"

#include "shell/version.h"

namespace curvata {

inline constexpr char kProductName[] = "Curvata";
inline constexpr char kWelcomeCaption[] = N_("Welcome");
inline constexpr char kChooseMenu[] = N_("Select from the Programs menu at the top of the screen.");
// Translators: in the welcome window; the keys are Alt with the digit keys 1, 2 and 3. Where no
// Alt key is, a screen reader on a touch screen finds a control after each number, named as
// "Listen to graph {number}" is: quote that name as it is translated.
inline constexpr char kHearingGraphs[] =
    N_("To hear a graph as a tone that rises and falls with it, press Alt+1, Alt+2 or Alt+3, and Escape to stop; "
       "a screen reader reads each graph's number with the shape of its curve, and on a touch screen finds "
       "\"Listen to graph 1\" and so on after each number.");
inline constexpr char kAboutCaption[] = N_("About \"Curvata\"");
inline constexpr char kOk[] = N_("OK");

inline constexpr char kCopyrightLine[] = N_("Copyright \u00A9 2026 The Curvata developers");
inline constexpr char kLicenceLine[] = N_("Free software under the MIT licence.");

// The copyright and licence lines joined by character 13. It opens with a blank because the
// version line runs straight on into it.
std::string ProductNotice();
inline constexpr char kContactLine[] = N_("Please report problems and questions on the project's issue tracker.");
inline constexpr char kHistoryNote[] =
    N_("Curvata was first released in 2026. It teaches students to read a graph as the picture of an event.");
inline constexpr char kThanksNote[] =
    N_("Curvata stands on free software. Thanks to the Qt toolkit, which draws every window, and to everyone "
       "who writes and shares the libraries, compilers and tools that build it.");

// "This is version 2.3" followed by the product notice.
std::string VersionLine();

}  // namespace curvata
