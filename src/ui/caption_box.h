#pragma once
// A picture box that prints lines of text at a text position, like a small
// teletype: each printed line moves the position to the left edge, one line down.
#include <string_view>

#include "ui/drawing_surface.h"

namespace curvata {

class CaptionBox {
 public:
  virtual ~CaptionBox() = default;

  // Erases the text and puts the text position at (0, 0).
  void Clear();
  void SetTextPos(PointF at) { pos_ = at; }
  PointF TextPos() const { return pos_; }
  void PrintLine(std::string_view text);

  virtual float TextWidth(std::string_view text) const = 0;
  virtual float TextHeight(std::string_view text) const = 0;
  virtual float Height() const = 0;

 protected:
  virtual void DrawText(PointF at, std::string_view text) = 0;
  virtual void Erase() = 0;

 private:
  PointF pos_;
};

}  // namespace curvata
