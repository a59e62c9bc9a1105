/*
 * Moves the text position down by each printed line's measured height.
 */
#include "ui/caption_box.h"

namespace curvata {

void CaptionBox::Clear() {
  Erase();
  pos_ = {};
}

void CaptionBox::PrintLine(std::string_view text) {
  DrawText(pos_, text);
  pos_ = {0, pos_.y + TextHeight(text)};
}

}  // namespace curvata
