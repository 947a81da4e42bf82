#pragma once
// The audio device and what it plays: each frame the picture's sounds are matched to voices (a new
// play count restarts a clip; paused, volume and loop follow the source).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_limiter.h"
#include "platform/audio_mixer.h"

namespace engine {
class asset_library;
struct frame_picture;
}  // namespace engine

namespace platform {

class audio_output {
 public:
  audio_output() = default;
  audio_output(const audio_output&) = delete;
  audio_output& operator=(const audio_output&) = delete;
  ~audio_output();

  /// Opens the default device; without one the game runs silent and says so once on stderr.
  void open();
  bool is_open() const { return device_ != 0; }
  /// Master volume 0..1.
  void set_volume(float v) { master_ = v; }
  /// Matches voices to the picture's sounds; clips are synthesised from the assets they name.
  void sync(const engine::frame_picture& picture, const engine::asset_library& assets);
  /// Stops or resumes the device (focus loss).
  void pause(bool paused);
  /// The mixed PCM of one callback; public for the device's C callback.
  void fill(float* out, int frames);

 private:
  struct tracked {
    int play_count = 0;
    std::uint64_t key = 0;
    bool seen = false;
  };
  std::shared_ptr<const std::vector<float>> clip(const engine::asset_library& assets, const std::string& path);
  std::uint32_t device_ = 0;
  int rate_ = 48000;
  float master_ = 1.0f;
  std::vector<voice> voices_;  // shared with the callback, under the device lock
  audio_limiter limiter_;      // the callback's alone
  std::uint64_t scene_serial_ = 0;
  std::map<std::uint64_t, tracked> sources_;  // by the picture's sound keys, this scene only
  std::map<std::string, std::shared_ptr<const std::vector<float>>> clips_;
  std::uint64_t next_key_ = 1;
};

}  // namespace platform
