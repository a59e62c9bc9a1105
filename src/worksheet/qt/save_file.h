#pragma once
// Writes a whole file or nothing: the bytes go to a temporary file beside the
// target, which takes the target's name only when every byte is written. A target
// that is a device or a pipe (/dev/stdout, /dev/full) is written to, never replaced.
#include <QByteArray>
#include <QString>

namespace curvata {

// `path` as the system spells it, byte for byte (QFile::encodeName of a name the program has as
// text). Returns why the file could not be written, or an empty string.
QString SaveWholeFile(const QByteArray& path, const QByteArray& bytes);

}  // namespace curvata
