#pragma once
// Where a label's words stand inside it, as its alignment puts them: the part of a wide
// box that a reader needs to see.
#include <QLabel>
#include <QRect>
#include <algorithm>

namespace curvata {

// In the label's own coordinates.
inline QRect WordsOf(const QLabel& label) {
  int width = 0;
  for (const QString& line : label.text().split(QLatin1Char('\n'))) {
    width = std::max(width, label.fontMetrics().horizontalAdvance(line));
  }
  const QRect box = label.contentsRect();
  width = std::min(width, box.width());
  const Qt::Alignment align = label.alignment();
  const int left = align & Qt::AlignHCenter ? box.center().x() + 1 - width / 2
                   : align & Qt::AlignRight ? box.right() + 1 - width
                                            : box.left();
  return {left, box.top(), width, box.height()};
}

}  // namespace curvata
