#pragma once
#include <cstdint>

namespace curvata {

// 24-bit colour with red in the low byte, green in the middle, blue in the high byte.
using Color = std::uint32_t;

inline constexpr Color kBlack = 0;
inline constexpr Color kRed = 255;
inline constexpr Color kGreen = 65280;
inline constexpr Color kBlue = 16711680;
inline constexpr Color kWhite = 16777215;
inline constexpr Color kDarkGreen = 49152;

constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>((c >> 16) & 0xFF); }

}  // namespace curvata
