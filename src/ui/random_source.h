#pragma once
#include <random>

namespace curvata {

// Uniform numbers r with 0 <= r < 1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual double Next() = 0;
  virtual void ReseedFromClock() = 0;
};

class ClockRandomSource final : public RandomSource {
 public:
  ClockRandomSource();
  double Next() override;
  void ReseedFromClock() override;

 private:
  std::mt19937_64 engine_;
  std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};

// Keeps r strictly below 1: a distribution may round its top value up to 1.
double BelowOne(double r);

}  // namespace curvata
