#include "worksheet/qt/save_file.h"

#include <QSaveFile>

namespace curvata {

QString SaveWholeFile(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace curvata
