#pragma once
// A picture box that keeps printed text in an image, measured with Qt's font metrics.
#include <QFont>
#include <QFontMetricsF>
#include <QImage>

#include "ui/caption_box.h"

namespace curvata {

class ImageCaptionBox final : public CaptionBox {
 public:
  ImageCaptionBox(QSize logicalSize, const QFont& font, Color text, Color back, qreal devicePixelRatio = 1.0);

  float TextWidth(std::string_view text) const override;
  float TextHeight(std::string_view text) const override;
  float Height() const override;

  const QImage& Image() const { return image_; }

 protected:
  void DrawText(PointF at, std::string_view text) override;
  void Erase() override;

 private:
  QImage image_;
  QFont font_;
  QFontMetricsF metrics_;
  Color text_;
  Color back_;
};

}  // namespace curvata
