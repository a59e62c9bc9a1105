#pragma once
// A window's Tag: a free text by which other windows recognise it.
#include <QVariant>
#include <QWidget>

namespace curvata {

inline void SetTag(QWidget& window, const char* tag) { window.setProperty("Tag", QString::fromLatin1(tag)); }
inline bool HasTag(const QWidget* window, const char* tag) {
  return window != nullptr && window->property("Tag").toString() == QLatin1String(tag);
}

}  // namespace curvata
