#include "advance_caption_box.h"

#include <algorithm>

#include "caption_face.h"

namespace curvata {

AdvanceCaptionBox::AdvanceCaptionBox(std::span<const double> advances, double height)
    : height_(static_cast<float>(height)) {
  std::copy_n(advances.begin(), std::min(advances.size(), advances_.size()), advances_.begin());
}

// Characters outside printable ASCII take no width: no caption text has any.
float AdvanceCaptionBox::TextWidth(std::string_view text) const {
  double width = 0;
  for (char c : text) {
    const int i = static_cast<unsigned char>(c) - kFirstPrintable;
    if (i >= 0 && i < kPrintableCount) width += advances_[static_cast<std::size_t>(i)];
  }
  return static_cast<float>(width);
}

float AdvanceCaptionBox::TextHeight(std::string_view) const { return static_cast<float>(kCaptionLineHeight); }

}  // namespace curvata
