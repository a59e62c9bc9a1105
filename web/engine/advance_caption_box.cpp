/*
 * Sums per-character advances taken at construction into the width of a UTF-8 caption, and answers
 * one fixed line height whatever the text.
 */
#include "advance_caption_box.h"

#include <algorithm>

#include "caption_face.h"

namespace curvata {

AdvanceCaptionBox::AdvanceCaptionBox(std::span<const double> advances, double height)
    : height_(static_cast<float>(height)) {
  // With a shorter list the remaining characters keep width 0; entries past the array's end are
  // ignored.
  std::copy_n(advances.begin(), std::min(advances.size(), advances_.size()), advances_.begin());
}

// A character past 255 takes no width: no caption of the catalogue's languages has one.
float AdvanceCaptionBox::TextWidth(std::string_view text) const {
  double width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte gives up its length bits: for C3 A9, 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 is
    // 233, read from advances_[201].
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const int at = code - kFirstMeasured;
    if (at >= 0 && at < kMeasuredCount) width += advances_[static_cast<std::size_t>(at)];
    i += static_cast<std::size_t>(length);
  }
  return static_cast<float>(width);
}

float AdvanceCaptionBox::TextHeight(std::string_view) const { return static_cast<float>(kCaptionLineHeight); }

}  // namespace curvata
