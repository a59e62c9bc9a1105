#pragma once
// The papers a worksheet is printed on.
#include <cstdint>
#include <string_view>

namespace curvata {

enum class Paper : std::uint8_t { A4, Letter };

struct PaperSpec {
  Paper paper;
  std::string_view name;  // as the command line writes it
  double width;           // points
  double height;
};

inline constexpr PaperSpec kPapers[] = {
    {Paper::A4, "a4", 595.276, 841.89},
    {Paper::Letter, "letter", 612, 792},
};

constexpr const PaperSpec& SpecOf(Paper paper) {
  for (const PaperSpec& spec : kPapers) {
    if (spec.paper == paper) return spec;
  }
  return kPapers[0];
}

}  // namespace curvata
