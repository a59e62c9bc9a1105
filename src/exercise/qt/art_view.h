#pragma once
// A drawing area of the Watch view: a scene or a graph as line art, scaled from its box of
// kSceneWidth x kSceneHeight units to the area, centred, and drawn by the painter at the
// screen's own pixels, so that it stays sharp at any pixel ratio.
#include <QPainter>
#include <QWidget>

#include "exercise/watch/line_art.h"

namespace curvata {

// Paints `art` over a white box fitted into `area` of the painter's device.
void PaintArt(QPainter& painter, const LineArt& art, const QRectF& area);

class ArtView final : public QWidget {
  Q_OBJECT
 public:
  explicit ArtView(QWidget* parent);
  void SetArt(LineArt art);
  const LineArt& Art() const { return art_; }
  // As tall as the art's box is for the width it gets, so that the captions stay beside it.
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  LineArt art_;
};

}  // namespace curvata
