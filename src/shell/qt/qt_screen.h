/*
 * Reads the screen's size and resolution for the conversion between twips and pixels.
 */
#pragma once
#include <QGuiApplication>
#include <QScreen>

#include "ui/screen_info.h"

namespace curvata {

// Measures the primary screen in logical pixels.
inline ScreenInfo ReadScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Null when no screen is connected; the caller then gets ScreenInfo's defaults.
  if (screen == nullptr) return {};
  const QSize size = screen->geometry().size();
  return ScreenInfo::FromDpi(size.width(), size.height(), screen->logicalDotsPerInchX(),
                             screen->logicalDotsPerInchY());
}

}  // namespace curvata
