#pragma once
// The sound mix: voices (one per playing audio source) summed into interleaved stereo. Pure, so it
// is tested offline; the audio device calls it from its own thread.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class audio_limiter;

struct voice {
  std::uint64_t key = 0;  // which source it plays for
  std::shared_ptr<const std::vector<float>> samples;  // mono
  double position = 0;    // in samples
  float volume = 1.0f;
  bool loop = false;
  bool paused = false;
};

/// Adds `frames` stereo frames of every voice into `out` (zeroed first), scaled by `master`, turned
/// down by `limiter` if given, and clamped to [-1, 1]; moves the voices on and drops those that ran out.
void mix(std::vector<voice>& voices, float* out, int frames, float master, audio_limiter* limiter = nullptr);

}  // namespace platform
