/*
 * Draws line art into whatever rectangle it gets, centred and in the scene's own proportions, and
 * wraps that drawing in a widget. The widget keeps its art, asks for a repaint when it is
 * replaced, and gives its layout a height that follows its width.
 */
#include "exercise/qt/art_view.h"

#include <QAccessibleWidget>
#include <algorithm>

#include "ui/qt/painter_surface.h"
#include "ui/qt/qt_color.h"

namespace curvata {
namespace {

// Screen readers meet a picture, named for what it shows.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(ArtView::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  }
  return nullptr;
}

}  // namespace

void PaintArt(QPainter& painter, const LineArt& art, const QRectF& area) {
  // The smaller ratio fits the whole scene in; space left over in the other direction is split
  // evenly by the centring below.
  const qreal scale = std::min(area.width() / kSceneWidth, area.height() / kSceneHeight);
  const QPointF corner = area.center() - QPointF(kSceneWidth * scale, kSceneHeight * scale) / 2;
  // Qt applies the scale first and the translation second, so corner is in device units and is not
  // scaled.
  const QTransform toDevice = QTransform::fromTranslate(corner.x(), corner.y()).scale(scale, scale);
  painter.setRenderHint(QPainter::Antialiasing);
  PainterSurface surface(painter, toDevice, QRectF(0, 0, kSceneWidth, kSceneHeight), kWhite);
  surface.Clear();
  DrawArt(art, surface);
}

ArtView::ArtView(QWidget* parent) : QWidget(parent) {
  // A static local is initialized once, so the first view installs the factory and later ones do
  // not add it again.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  static_cast<void>(installed);
  setMinimumSize(static_cast<int>(kSceneWidth / 4), static_cast<int>(kSceneHeight / 4));
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

int ArtView::heightForWidth(int width) const { return static_cast<int>(static_cast<float>(width) * kSceneHeight / kSceneWidth); }

void ArtView::SetArt(LineArt art) {
  art_ = std::move(art);
  update();
}

void ArtView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintArt(painter, art_, rect());
}

}  // namespace curvata
