/*
 * Keeps a playback clock for one sound as plain fields and mixes no audio itself. Between attach
 * and detach the component is registered as a scene service, and service_step advances the clock
 * and compares it with the length from the asset description. The operations only change fields,
 * so the clock reacts to them at the next service step.
 */
#include "engine/components/audio_source.h"

#include <nlohmann/json.hpp>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

void audio_source::describe(class_builder<audio_source>& b) {
  b.field("clip", &audio_source::clip)
      .field("playing", &audio_source::playing)
      .field("paused", &audio_source::paused)
      .field("loop", &audio_source::loop)
      .field("play_on_setup", &audio_source::play_on_setup)
      .field("volume", &audio_source::volume)
      .field("time", &audio_source::time)
      .field("play_count", &audio_source::play_count)
      .op("Play", &audio_source::play)
      .op("Pause", &audio_source::pause)
      .op("Stop", &audio_source::stop);
}

void audio_source::play() {
  playing = true;
  paused = false;
  time = 0.0f;
  ++play_count;
}

void audio_source::pause() {
  if (playing) paused = true;
}

void audio_source::stop() {
  playing = false;
  paused = false;
  time = 0.0f;
}

float audio_source::clip_length() const {
  const auto* desc = world().assets.find(clip);
  if (!desc) return 0.0f;
  auto it = desc->find("duration");
  return (it != desc->end() && it->is_number()) ? it->get<float>() : 1.0f;
}

void audio_source::setup() {
  if (play_on_setup) play();
}

void audio_source::on_attach() { owner_scene().add_service(*this); }
void audio_source::on_detach() { owner_scene().remove_service(*this); }

void audio_source::service_step(float dt) {
  if (!playing || paused) return;
  time += dt;
  const float length = clip_length();
  if (time >= length) {
    // Subtracting keeps the overshoot: with a 1 s clip, 1.03 becomes 0.03. A length of 0 stops
    // even a looping source.
    if (loop && length > 0) time -= length;
    else stop();
  }
}

}  // namespace engine
