/*
 * Draws whole or fractional numbers within bounds from one shared generator.
 */
#include "engine/services/random_source.h"

namespace engine {

int random_source::range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  // Widened to 64 bits, as the distance between two ints can exceed an int.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max_exclusive) - min);
  // Rejection keeps the draw exactly uniform.
  const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
  std::uint64_t v = 0;
  // For a span of 10 the limit is 4294967290; draws from there up are repeated, as they would
  // favour the low remainders.
  do {
    v = gen_();
  } while (v >= limit);
  return static_cast<int>(min + static_cast<std::int64_t>(v % span));
}

float random_source::range(float min, float max) {
  const double unit = static_cast<double>(gen_()) / 4294967295.0;
  return static_cast<float>(min + (max - min) * unit);
}

}  // namespace engine
