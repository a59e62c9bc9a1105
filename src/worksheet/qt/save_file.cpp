#include "worksheet/qt/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "ui/catalogue.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#endif

namespace curvata {
namespace {

// Each step stops at the first failure and tells it; the reason is read before anything
// else on the file can replace it. Qt reports a write that runs out of room as a resource
// error, worded in the system's terms; a teacher reads plainer ones.
QString WriteAll(QFileDevice& file, const QByteArray& bytes) {
  if (file.write(bytes) == bytes.size() && file.flush()) return {};
  return file.error() == QFileDevice::ResourceError ? QString::fromUtf8(Tr(N_("the disk is full"))) : file.errorString();
}

// Renaming a temporary file over a device would put a regular file in its place.
bool IsSpecialFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && !info.isFile() && !info.isDir();
}

QString WriteInPlace(const QString& path, const QByteArray& bytes) {
  QFile target(path);
  if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return target.errorString();
  return WriteAll(target, bytes);
}

QString SaveByName(const QString& path, const QByteArray& bytes) {
  if (IsSpecialFile(path)) return WriteInPlace(path, bytes);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    // No temporary file can stand beside a file that exists (its folder takes no new file, as
    // /proc's): it is written in place, as QSaveFile's own fallback does, and the reason told
    // is the file's own, not the temporary file's.
    return QFileInfo(path).isFile() ? WriteInPlace(path, bytes) : file.errorString();
  }
  if (QString why = WriteAll(file, bytes); !why.isEmpty()) {
    file.cancelWriting();
    return why;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

#ifdef Q_OS_UNIX
// The same steps for a name that is no text in the system's encoding (a Latin-1 byte on a
// UTF-8 system): no QString names that file, so it is written by the bytes of its name.
QString SaveByBytes(const QByteArray& path, const QByteArray& bytes) {
  struct stat existing {};
  const bool exists = ::stat(path.constData(), &existing) == 0;
  QFile file;
  if (exists && !S_ISREG(existing.st_mode) && !S_ISDIR(existing.st_mode)) {
    const int device = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
    if (device < 0) return qt_error_string(errno);
    file.open(device, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
    return WriteAll(file, bytes);
  }
  QByteArray temporary = path + ".XXXXXX";
  const int descriptor = ::mkstemp(temporary.data());
  if (descriptor < 0) return qt_error_string(errno);
  // As a new file gets it, or as the file it replaces had it.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::fchmod(descriptor, exists ? existing.st_mode & 07777 : 0666 & ~mask);
  file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
  QString why = WriteAll(file, bytes);
  file.close();
  if (why.isEmpty() && ::rename(temporary.constData(), path.constData()) != 0) why = qt_error_string(errno);
  if (!why.isEmpty()) ::unlink(temporary.constData());
  return why;
}
#endif

}  // namespace

QString SaveWholeFile(const QByteArray& path, const QByteArray& bytes) {
  const QString name = QFile::decodeName(path);
#ifdef Q_OS_UNIX
  if (QFile::encodeName(name) != path) return SaveByBytes(path, bytes);
#endif
  return SaveByName(name, bytes);
}

}  // namespace curvata
