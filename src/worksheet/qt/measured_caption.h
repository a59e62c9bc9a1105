#pragma once
// The vertical caption's picture for the sheet: it keeps the letters the canvas
// prints and measures them in the sheet's caption font, in drawing units.
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>

#include "ui/caption_log.h"

namespace curvata {

class MeasuredCaption final : public CaptionLog {
 public:
  // `devicePerUnit`: the device's pixels per drawing unit on the page.
  MeasuredCaption(const QFont& font, QPaintDevice* device, double devicePerUnit);

  float TextWidth(std::string_view text) const override;
  float TextHeight(std::string_view text) const override;
  float Height() const override;

 private:
  QFontMetricsF metrics_;
  double devicePerUnit_;
};

}  // namespace curvata
