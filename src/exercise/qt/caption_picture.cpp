/*
 * Tells Qt's accessibility layer to present the caption picture as static text.
 */
#include "exercise/qt/caption_picture.h"

#include <QAccessibleWidget>

namespace curvata {
namespace {

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(CaptionPicture::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
  }
  return nullptr;
}

}  // namespace

CaptionPicture::CaptionPicture(const ImageCaptionBox& box, QWidget* parent) : QWidget(parent), box_(box) {
  // A static's initializer runs once, so later pictures don't install the factory again.
  static const bool installed = (QAccessible::installFactory(&Factory), true);
  static_cast<void>(installed);
}

}  // namespace curvata
