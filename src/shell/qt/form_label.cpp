#include "shell/qt/form_label.h"

#include "ui/numbers.h"
#include "ui/qt/qt_color.h"

namespace curvata {

QFont QFontOf(const FormFont& font) {
  QFont f(QString::fromLatin1(font.family));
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
  for (const FormLabel& spec : labels) {
    auto* label = new QLabel(LabelText(spec.text), &form);
    label->setObjectName(QString::fromLatin1(spec.name));
    label->setGeometry(QRect(PixelPoint(spec.box.left, spec.box.top, screen),
                             Pixels(spec.box.width, spec.box.height, screen)));
    label->setFont(QFontOf(spec.font));
    label->setAlignment((spec.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    label->setWordWrap(spec.wordWrap);
    label->setAutoFillBackground(!spec.transparent);
    if (spec.textColor) {
      QPalette p = label->palette();
      p.setColor(QPalette::WindowText, ToQColor(*spec.textColor));
      label->setPalette(p);
    }
  }
}

}  // namespace curvata
