#pragma once
#include <QString>
#include <string>

namespace curvata {

// A line break in our texts is character 13; a label breaks at '\n'.
inline QString LabelText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

}  // namespace curvata
