#pragma once
// An audio source as state: the platform mixes what is playing; the game plays, pauses and rewinds.
#include <string>

#include "engine/core/component.h"

namespace engine {

class audio_source : public component_of<audio_source> {
 public:
  static void describe(class_builder<audio_source>& b);

  std::string clip;  // sound asset path ("yin_yue/xiao_yin_kai_huo")
  bool playing = false;
  bool paused = false;
  bool loop = false;
  bool play_on_setup = false;
  float volume = 1.0f;
  float time = 0.0f;  // seconds into the clip
  /// Grows at every play(), so the mixer can start the clip again while it still plays.
  int play_count = 0;

  void play();
  void pause();
  void stop();
  void rewind() { time = 0.0f; }
  /// The clip's length in seconds from its description (1 s if it says none; 0 for an empty slot).
  float clip_length() const;

  void setup() override;
  void on_attach() override;
  void on_detach() override;
  void service_step(float dt) override;
};

}  // namespace engine
