#pragma once
// The forms name Windows faces; we ship free faces drawn to their widths, so the
// texts keep the widths their boxes were made for.
#include <span>
#include <string_view>

namespace curvata {

struct FaceTwin {
  const char* face;
  const char* twin;
};

// Caladea and Liberation are drawn to the Windows faces' widths; MS Sans Serif has
// no such twin, and Liberation Sans is the closest in width among the faces we ship.
inline constexpr FaceTwin kFaceTwins[] = {
    {"Cambria", "Caladea"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// The face we ship for `face`, or `face` itself.
constexpr const char* TwinOf(const char* face) {
  for (const FaceTwin& t : kFaceTwins) {
    if (std::string_view(t.face) == face) return t.twin;
  }
  return face;
}

}  // namespace curvata
