/*
 * Answers the caption log's questions about text size from the sheet font's metrics, divided by
 * devicePerUnit_ to give drawing units: at 4 pixels per unit, an advance of 100 pixels is 25
 * units.
 */
#include "worksheet/qt/measured_caption.h"

#include <QString>

#include "worksheet/window_units.h"

namespace curvata {

MeasuredCaption::MeasuredCaption(const QFont& font, QPaintDevice* device, double devicePerUnit)
    : metrics_(font, device), devicePerUnit_(devicePerUnit) {}

float MeasuredCaption::TextWidth(std::string_view text) const {
  // The view need not end in a null character, so its length goes along.
  const QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return static_cast<float>(metrics_.horizontalAdvance(s) / devicePerUnit_);
}

float MeasuredCaption::TextHeight(std::string_view) const {
  return static_cast<float>(metrics_.height() / devicePerUnit_);
}

float MeasuredCaption::Height() const { return static_cast<float>(UnitsOf(Control::picVaxis).height); }

}  // namespace curvata
