/*
 * Draws caption text into an image and measures it with metrics of the same font; callers work in
 * logical pixels while the image stores device pixels.
 */
#include "ui/qt/image_caption_box.h"

#include <QPainter>

#include "ui/qt/qt_color.h"

namespace curvata {
namespace {
QString ToQString(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
}  // namespace

ImageCaptionBox::ImageCaptionBox(QSize logicalSize, const QFont& font, Color text, Color back,
                                 qreal devicePixelRatio)
    : image_((QSizeF(logicalSize) * devicePixelRatio).toSize(), QImage::Format_RGB32),
      font_(font),
      metrics_(font),
      text_(text),
      back_(back) {
  // With the ratio set, painters on the image use logical coordinates: 100 by 40 at ratio 2 is
  // stored as 200 by 80, and Height returns 40.
  image_.setDevicePixelRatio(devicePixelRatio);
  Erase();
}

float ImageCaptionBox::TextWidth(std::string_view text) const {
  return static_cast<float>(metrics_.horizontalAdvance(ToQString(text)));
}

float ImageCaptionBox::TextHeight(std::string_view) const { return static_cast<float>(metrics_.height()); }

float ImageCaptionBox::Height() const {
  return static_cast<float>(image_.height() / image_.devicePixelRatio());
}

void ImageCaptionBox::DrawText(PointF at, std::string_view text) {
  QPainter p(&image_);
  p.setFont(font_);
  p.setPen(ToQColor(text_));
  // Qt places text by its baseline, so adding the ascent makes `at` the top of the line.
  p.drawText(QPointF(at.x, at.y + metrics_.ascent()), ToQString(text));
}

void ImageCaptionBox::Erase() { image_.fill(ToQColor(back_)); }

}  // namespace curvata
