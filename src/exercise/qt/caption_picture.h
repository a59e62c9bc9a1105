#pragma once
#include <QPainter>
#include <QWidget>

#include "ui/qt/image_caption_box.h"

namespace curvata {

// Shows a caption box's image: the vertical axis caption.
class CaptionPicture final : public QWidget {
 public:
  CaptionPicture(const ImageCaptionBox& box, QWidget* parent) : QWidget(parent), box_(box) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, box_.Image()); }

 private:
  const ImageCaptionBox& box_;
};

}  // namespace curvata
