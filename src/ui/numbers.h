#pragma once
// The program's number conversions: fractions to integers round to nearest with
// halves to even, the whole part of a number is its floor, and integer division
// drops the remainder toward zero.
#include <cmath>
#include <cstdint>
#include <limits>

namespace curvata {

// Rounds half to even (the default floating-point rounding mode) and saturates
// at the type's range, so a wild value can never become undefined behaviour.
template <typename Int = std::int32_t>
Int RoundToInt(double value) {
  constexpr double lo = static_cast<double>(std::numeric_limits<Int>::min());
  constexpr double hi = static_cast<double>(std::numeric_limits<Int>::max());
  if (std::isnan(value)) return 0;
  const double r = std::nearbyint(value);
  if (r <= lo) return std::numeric_limits<Int>::min();
  if (r >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(r);
}

inline std::int16_t RoundTo16(double value) { return RoundToInt<std::int16_t>(value); }

inline double WholePart(double value) { return std::floor(value); }

// Truncates toward zero, as C++ integer division does.
inline std::int32_t IntDiv(std::int32_t a, std::int32_t b) { return a / b; }

}  // namespace curvata
