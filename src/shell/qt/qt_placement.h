#pragma once
// Places Qt windows with the program's placement rules. A window is centered on
// the main window's client area: a child window inside it, the About window at
// the same numbers taken as screen coordinates.
#include <QMdiArea>
#include <QWidget>
#include <cstdint>

#include "shell/placement.h"

namespace curvata {

// The outer geometry of `w` in twips, with its state.
WindowPlace PlaceOf(const QWidget& w, const ScreenInfo& screen);
// Moves `w` to the place's Left and Top, or maximises it.
void Apply(QWidget& w, const WindowPlace& place, const ScreenInfo& screen);

// The main window's client area in pixels: the workspace without the scroll bars that a
// child reaching past it brings, so that they do not move where windows are centered.
inline QSize ClientArea(const QMdiArea& area) { return area.contentsRect().size(); }

// `client` is the main window's client area in pixels.
void PlaceWindow(QWidget& w, QSize client, const ScreenInfo& screen);
void CenterWindowOnce(QWidget& w, std::int16_t& Centered, QSize client, const ScreenInfo& screen);

}  // namespace curvata
