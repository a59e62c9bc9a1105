/*
 * Carries the placement rules, which work in twips, over to Qt widgets, which work in pixels. Both
 * placing functions read the widget into a WindowPlace, let the rule of the same name change it,
 * and write it back with Apply.
 */
#include "shell/qt/qt_placement.h"

#include "ui/qt/form_geometry.h"

namespace curvata {
namespace {

WindowState StateOf(const QWidget& w) {
  // Tested first because a window can be minimised and maximised at once; it then counts as
  // minimised.
  if (w.isMinimized()) return WindowState::Minimized;
  if (w.isMaximized()) return WindowState::Maximized;
  return WindowState::Normal;
}

}  // namespace

WindowPlace PlaceOf(const QWidget& w, const ScreenInfo& screen) {
  // A top-level window's geometry() leaves out its title bar and borders. At 15 twips per pixel, x
  // = 20 becomes 300.
  const QRect r = w.isWindow() ? w.frameGeometry() : w.geometry();
  return {r.x() * screen.twipsPerPixelX, r.y() * screen.twipsPerPixelY, r.width() * screen.twipsPerPixelX,
          r.height() * screen.twipsPerPixelY, StateOf(w)};
}

void Apply(QWidget& w, const WindowPlace& place, const ScreenInfo& screen) {
  if (place.state == WindowState::Maximized) {
    w.setWindowState((w.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    return;
  }
  w.move(PixelPoint(place.left, place.top, screen));
}

void PlaceWindow(QWidget& w, QSize client, const ScreenInfo& screen) {
  WindowPlace place = PlaceOf(w, screen);
  PlaceWindow(place, screen, client.width() * screen.twipsPerPixelX, client.height() * screen.twipsPerPixelY);
  Apply(w, place, screen);
}

void CenterWindowOnce(QWidget& w, std::int16_t& Centered, QSize client, const ScreenInfo& screen) {
  WindowPlace place = PlaceOf(w, screen);
  const std::int16_t before = Centered;
  CenterWindowOnce(place, Centered, client.width() * screen.twipsPerPixelX,
                   client.height() * screen.twipsPerPixelY);
  // An unchanged flag means the rule did not center this time, so the window stays where it is.
  if (Centered != before) Apply(w, place, screen);
}

}  // namespace curvata
