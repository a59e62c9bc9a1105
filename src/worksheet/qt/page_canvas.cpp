/*
 * Multiplies points by k_ to draw on the device and divides measured sizes by k_ to give points
 * back. The drawing calls set the pen they need on the shared painter and leave it set, so a
 * caller must set its own pen again after them.
 */
#include "worksheet/qt/page_canvas.h"

#include <QFontMetricsF>

#include "ui/qt/qt_color.h"

namespace curvata {
namespace {
constexpr double kRulePoints = 0.75;
}

double PageCanvas::Text(const RectPt& box, const QString& text, const QFont& font, int flags, Color color) {
  painter_.setFont(font);
  painter_.setPen(ToQColor(color));
  QRectF used;
  painter_.drawText(Device(box), flags, text, &used);
  return used.height() / k_;
}

void PageCanvas::TextAt(PointPt topLeft, const QString& text, const QFont& font, Color color) {
  const QFontMetricsF metrics(font, painter_.device());
  painter_.setFont(font);
  painter_.setPen(ToQColor(color));
  // Drawing at a point puts the baseline there, so the ascent is added to bring the top to
  // `topLeft`.
  painter_.drawText(Device(topLeft) + QPointF(0, metrics.ascent()), text);
}

double PageCanvas::Width(const QString& text, const QFont& font) const {
  return QFontMetricsF(font, painter_.device()).horizontalAdvance(text) / k_;
}

void PageCanvas::Rule(PointPt from, PointPt to) {
  painter_.setPen(QPen(Qt::black, kRulePoints * k_));
  painter_.drawLine(Device(from), Device(to));
}

void PageCanvas::Outline(const RectPt& box) {
  painter_.setPen(QPen(Qt::black, kRulePoints * k_));
  // A brush left from earlier drawing would fill the box.
  painter_.setBrush(Qt::NoBrush);
  painter_.drawRect(Device(box));
}

}  // namespace curvata
