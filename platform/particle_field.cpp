/*
 * Computes an emitter's particles straight from its clock, with nothing stored per particle.
 * particles_at works out which birth indices are still in the air, and emit_one derives direction
 * and speed from index and seed, so a particle keeps its path from frame to frame. emitter_clock
 * tracks the clock and the time emission ended, the two times particles_at works from.
 */
#include "platform/particle_field.h"

#include <cmath>
#include <limits>

namespace platform {

using engine::vec3;

namespace {
std::uint32_t mix_bits(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}
float unit(std::uint32_t& state) {
  state = mix_bits(state + 0x9e3779b9U);
  return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

void emit_one(const emitter_view& e, std::uint32_t index, float age, std::vector<particle>& out) {
  std::uint32_t s = mix_bits(index * 0x632be5abU ^ e.seed);
  const float cone = 0.45f;  // radians from the forward axis
  const float a = unit(s) * 6.2831853f;
  // The square root spreads the points evenly over the disc instead of crowding its centre.
  const float r = std::sqrt(unit(s)) * std::sin(cone);
  const vec3 local(r * std::cos(a), r * std::sin(a), std::sqrt(std::max(0.0f, 1.0f - r * r)));
  const float speed = e.speed * (0.6f + 0.8f * unit(s));
  const float t = age / e.lifetime;
  // A little lift, as from warm gas or dust; the speed drops off as air drag would.
  const float travelled = speed * e.lifetime * (1.0f - std::exp(-3.0f * t)) / 3.0f;
  const vec3 p = e.origin + e.rotation * local * travelled + vec3(0, 0.4f * age * age, 0);
  engine::vec4 c = e.color;
  c.w *= 1.0f - t;
  out.push_back({p, e.size * (0.7f + 0.6f * t), c});
}
}  // namespace

void particles_at(const emitter_view& e, float clock, float emission_end, std::vector<particle>& out, int cap) {
  if (e.lifetime <= 0 || clock < 0) return;
  const std::size_t start = out.size();
  const int burst = std::max(0, e.burst);
  if (clock < e.lifetime)
    for (int i = 0; i < burst; ++i) emit_one(e, static_cast<std::uint32_t>(i), clock, out);
  if (e.emission_rate > 0) {
    const float last_birth = std::min(clock, emission_end);
    const double rate = e.emission_rate;
    const long long last = static_cast<long long>(std::floor(last_birth * rate));
    // At clock 5, lifetime 2 and rate 10 the range is 31 to 50: index 30 is exactly 2 old and
    // gone.
    long long first = static_cast<long long>(std::floor((clock - e.lifetime) * rate)) + 1;
    first = std::max(first, std::max(0LL, last - cap + 1));
    for (long long i = first; i <= last; ++i) {
      const float age = clock - static_cast<float>(static_cast<double>(i) / rate);
      if (age >= 0 && age < e.lifetime) emit_one(e, static_cast<std::uint32_t>(i + burst), age, out);
    }
  }
  const std::size_t n = out.size() - start;
  // Removes the oldest from the front of this call's particles and leaves the earlier contents of
  // out alone.
  if (n > static_cast<std::size_t>(cap))
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(start),
              out.begin() + static_cast<std::ptrdiff_t>(start + n - static_cast<std::size_t>(cap)));
}

void emitter_clock::advance(int emitter_play_count, bool playing, float emitter_time, float dt) {
  if (emitter_play_count != play_count) {
    const bool first_sight = play_count < 0;
    play_count = emitter_play_count;
    clock = emitter_time;
    // An emitter first met stopped has nothing in the air.
    emission_end = playing ? std::numeric_limits<float>::max() : (first_sight ? -1e9f : emitter_time);
    // A clock this large is past any ordinary lifetime, so the burst is not drawn either.
    if (first_sight && !playing) clock = 1e9f;
    return;
  }
  if (playing) {
    clock = emitter_time;
    emission_end = std::numeric_limits<float>::max();
  } else {
    // The maximum marks an emitter still running; the first stopped step replaces it with the last
    // playing time, and the clock runs on so particles age out.
    if (emission_end == std::numeric_limits<float>::max()) emission_end = clock;
    clock += dt;
  }
}

}  // namespace platform
