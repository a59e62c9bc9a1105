#pragma once
// A uniform source with a fixed seed, so that a benchmark plays the same session every run.
#include <cstdint>
#include <random>

#include "ui/random_source.h"

namespace curvata::bench {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
  double Next() override { return BelowOne(std::generate_canonical<double, 53>(engine_)); }
  void ReseedFromClock() override {}  // stays on its seed

 private:
  std::mt19937_64 engine_;
};

}  // namespace curvata::bench
