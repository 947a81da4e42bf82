/*
 * Tracks whether an emitter is running and for how long, and creates no particles itself. play
 * restarts the clock and raises play_count, even during an emission, while stop leaves the clock
 * where it was. The component must be attached for service_step to run.
 */
#include "engine/components/particle_emitter.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"

namespace engine {

void particle_emitter::describe(class_builder<particle_emitter>& b) {
  b.field("playing", &particle_emitter::playing)
      .field("loop", &particle_emitter::loop)
      .field("emission_rate", &particle_emitter::emission_rate)
      .field("burst", &particle_emitter::burst)
      .field("duration", &particle_emitter::duration)
      .field("lifetime", &particle_emitter::lifetime)
      .field("speed", &particle_emitter::speed)
      .field("size", &particle_emitter::size)
      .field("color", &particle_emitter::color)
      .field("play_count", &particle_emitter::play_count)
      .field("time", &particle_emitter::time)
      .op("Play", &particle_emitter::play)
      .op("Stop", &particle_emitter::stop);
}

void particle_emitter::play() {
  playing = true;
  time = 0.0f;
  ++play_count;
}

void particle_emitter::stop() { playing = false; }

void particle_emitter::on_attach() { owner_scene().add_service(*this); }
void particle_emitter::on_detach() { owner_scene().remove_service(*this); }

void particle_emitter::service_step(float dt) {
  if (!playing) return;
  time += dt;
  // A duration of 0.5 with steps of 0.2 ends at the third step, when time is 0.6. A looping
  // emitter runs until stop, its time still growing.
  if (!loop && time >= duration) playing = false;
}

}  // namespace engine
