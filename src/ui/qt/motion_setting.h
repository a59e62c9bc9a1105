#pragma once
// Whether the desktop asks for less motion: GNOME's "enable-animations" switched off, or KDE's
// animation speed set to instant. Read when asked, so that a change in the settings counts the next
// time; any desktop that says nothing lets things move.
namespace curvata {

bool DesktopAsksForLessMotion();

}  // namespace curvata
