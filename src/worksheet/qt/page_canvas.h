#pragma once
// A painter on a PDF page addressed in points: texts are set in the device's own
// resolution, so their glyphs are placed exactly.
#include <QFont>
#include <QPainter>
#include <QString>

#include "ui/color.h"
#include "worksheet/page_geometry.h"

namespace curvata {

class PageCanvas {
 public:
  PageCanvas(QPainter& painter, double devicePerPoint) : painter_(painter), k_(devicePerPoint) {}

  QPainter& Painter() { return painter_; }
  double DevicePerPoint() const { return k_; }
  QPointF Device(PointPt p) const { return {p.x * k_, p.y * k_}; }
  QRectF Device(const RectPt& r) const { return {r.x * k_, r.y * k_, r.width * k_, r.height * k_}; }

  // `flags`: Qt alignment and wrapping flags. Returns the height the text took, in points.
  double Text(const RectPt& box, const QString& text, const QFont& font, int flags, Color color = kBlack);
  // A text whose first line's top is at `topLeft`.
  void TextAt(PointPt topLeft, const QString& text, const QFont& font, Color color = kBlack);
  // The advance of `text`, in points.
  double Width(const QString& text, const QFont& font) const;
  // A thin black line or box outline.
  void Rule(PointPt from, PointPt to);
  void Outline(const RectPt& box);

 private:
  QPainter& painter_;
  double k_;
};

}  // namespace curvata
