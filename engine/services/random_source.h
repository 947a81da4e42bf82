#pragma once
// The one seeded random source of a run, so that a run can be replayed.
#include <cstdint>
#include <random>

namespace engine {

class random_source {
 public:
  explicit random_source(std::uint32_t seed = 1) : gen_(seed) {}
  void reseed(std::uint32_t seed) { gen_.seed(seed); }
  /// A uniform whole number in [min, max_exclusive); min when the range is empty.
  int range(int min, int max_exclusive);
  /// A uniform number in [min, max].
  float range(float min, float max);

 private:
  // Drawn by hand from the raw generator: the standard distributions differ between libraries,
  // and a replay must not.
  std::mt19937 gen_;
};

}  // namespace engine
