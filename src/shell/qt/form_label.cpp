#include "shell/qt/form_label.h"

#include "shell/qt/font_aliases.h"
#include "ui/numbers.h"
#include "ui/qt/qt_color.h"

namespace curvata {

QFont QFontOf(const FormFont& font) {
  QFont f(InstalledFace(font.family));
  f.setPointSizeF(font.points);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  return f;
}

QSize Pixels(int widthTwips, int heightTwips, const ScreenInfo& screen) {
  return {RoundToInt(widthTwips / screen.twipsPerPixelX), RoundToInt(heightTwips / screen.twipsPerPixelY)};
}

QPoint PixelPoint(int leftTwips, int topTwips, const ScreenInfo& screen) {
  const QSize p = Pixels(leftTwips, topTwips, screen);
  return {p.width(), p.height()};
}

QString LabelText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

void CreateLabels(QWidget& form, std::span<const FormLabel> labels, const ScreenInfo& screen) {
  for (const FormLabel& row : labels) {
    auto* label = new QLabel(LabelText(row.text), &form);
    label->setObjectName(QString::fromLatin1(row.name));
    label->setGeometry(QRect(PixelPoint(row.box.left, row.box.top, screen),
                             Pixels(row.box.width, row.box.height, screen)));
    label->setFont(QFontOf(row.font));
    label->setAlignment((row.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(row.wordWrap);
    label->setAutoFillBackground(!row.transparent);
    if (row.textColor) {
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, ToQColor(*row.textColor));
      label->setPalette(p);
    }
  }
}

}  // namespace curvata
