#pragma once
// A uniform source that plays the same numbers for the same seed on every
// platform, and stays on its seed when asked to reseed.
#include <cstdint>
#include <random>

#include "ui/random_source.h"

namespace curvata {

class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}
  // The engine's top 53 bits as a fraction: the standard fixes the engine's
  // numbers, not a distribution's.
  double Next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  void ReseedFromClock() override {}

 private:
  std::mt19937_64 engine_;
};

}  // namespace curvata
