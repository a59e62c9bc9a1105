#include "ui/qt/app_icon.h"

#include <QDir>

namespace curvata {

QIcon AppIcon() {
  // The build renders the sizes from one SVG into this resource folder.
  const QDir sizes(QStringLiteral(":/icons/app"));
  QIcon icon;
  for (const QString& name : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(name));
  return icon;
}

}  // namespace curvata
