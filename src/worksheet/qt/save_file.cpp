#include "worksheet/qt/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace curvata {
namespace {

// Each step stops at the first failure and tells it; the reason is read before anything
// else on the file can replace it. Qt reports a write that runs out of room as a resource
// error, worded in the system's terms; a teacher reads plainer ones.
QString WriteAll(QFileDevice& file, const QByteArray& bytes) {
  if (file.write(bytes) == bytes.size() && file.flush()) return {};
  return file.error() == QFileDevice::ResourceError ? QStringLiteral("the disk is full") : file.errorString();
}

// Renaming a temporary file over a device would put a regular file in its place.
bool IsSpecialFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isFile() && !info.isDir();
}

}  // namespace

QString SaveWholeFile(const QString& path, const QByteArray& bytes) {
  if (IsSpecialFile(path)) {
    QFile device(path);
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return device.errorString();
    return WriteAll(device, bytes);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  if (QString why = WriteAll(file, bytes); !why.isEmpty()) {
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace curvata
