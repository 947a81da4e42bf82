#pragma once
// A particle emitter as state: the platform draws its particles; the game plays and stops it.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class particle_emitter : public component_of<particle_emitter> {
 public:
  static void describe(class_builder<particle_emitter>& b);

  bool playing = false;
  bool loop = false;
  float emission_rate = 20.0f;  // particles per second while playing
  int burst = 0;                // particles at each play()
  float duration = 0.5f;        // seconds a non-looping emission lasts
  float lifetime = 0.6f;        // seconds a particle lives
  float speed = 2.0f;
  float size = 0.2f;
  vec4 color{1.0f, 0.9f, 0.6f, 1.0f};
  /// Grows at every play(), so a renderer can tell a replay from one long emission.
  int play_count = 0;
  float time = 0.0f;  // seconds since the last play()

  /// Starts emitting from the start.
  void play();
  void stop();

  void on_attach() override;
  void on_detach() override;
  void service_step(float dt) override;
};

}  // namespace engine
