#pragma once
#include <QPainter>
#include <QWidget>

#include "ui/qt/image_caption_box.h"

namespace curvata {

// Shows a caption box's image: the vertical axis caption. Screen readers read it as a
// label whose name is the caption's word.
class CaptionPicture final : public QWidget {
  Q_OBJECT
 public:
  CaptionPicture(const ImageCaptionBox& box, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, box_.Image()); }

 private:
  const ImageCaptionBox& box_;
};

}  // namespace curvata
