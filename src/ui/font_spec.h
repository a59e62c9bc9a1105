#pragma once
// A font as the form data names it: a Windows face, its size in points, its style.
namespace curvata {

struct FontSpec {
  const char* family;
  double points;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

}  // namespace curvata
