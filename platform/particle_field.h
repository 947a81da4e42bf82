#pragma once
// Particles worked out from an emitter's state alone, so the engine keeps no particle list: particle
// i is born at i / emission_rate (burst particles at 0) and leaves the emitter along its forward (+z)
// axis within a cone, with a direction and speed hashed from i, the play count and the emitter.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace platform {

struct particle {
  engine::vec3 position;
  float size;
  engine::vec4 color;
};

/// The emission settings and the emitter's pose, copied from a particle_emitter.
struct emitter_view {
  engine::vec3 origin{0.0f};
  engine::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float emission_rate = 20.0f;
  int burst = 0;
  float lifetime = 0.6f;
  float speed = 2.0f;
  float size = 0.2f;
  engine::vec4 color{1.0f};
  std::uint32_t seed = 0;  // play count and object, so replays and neighbours differ
};

/// The particles alive at `clock` seconds since the play, when emission stopped at `emission_end`
/// seconds (a very large value while it goes on). At most `cap` particles, oldest dropped first.
void particles_at(const emitter_view& e, float clock, float emission_end, std::vector<particle>& out,
                  int cap = 1024);

/// The renderer's clock of one emitter: follows the emitter's own time while it plays and keeps
/// running after it stops, so the last particles fade out instead of freezing.
struct emitter_clock {
  int play_count = -1;
  float clock = 0.0f;
  float emission_end = 0.0f;
  /// Advances by a frame of `dt` seconds given the emitter's state now.
  void advance(int emitter_play_count, bool playing, float emitter_time, float dt);
};

}  // namespace platform
