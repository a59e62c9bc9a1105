#pragma once
// The vertical axis caption measured without a font engine: the page measures the advance of
// each character from 32 to 255 (ASCII and Latin-1, which the catalogue's languages write) in
// the caption face and hands the widths over.
#include <array>
#include <span>

#include "ui/caption_log.h"

namespace curvata {

inline constexpr int kFirstMeasured = 32;
inline constexpr int kMeasuredCount = 224;  // characters 32 to 255

class AdvanceCaptionBox final : public CaptionLog {
 public:
  // `advances`: CSS pixels per character from 32 on; `height` the box's in CSS pixels.
  AdvanceCaptionBox(std::span<const double> advances, double height);

  float TextWidth(std::string_view text) const override;
  float TextHeight(std::string_view text) const override;
  float Height() const override { return height_; }

 private:
  std::array<double, kMeasuredCount> advances_{};
  float height_;
};

}  // namespace curvata
