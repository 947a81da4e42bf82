#pragma once
// A peak limiter after the mix: when the summed voices would go past the ceiling the gain drops at
// once to keep them under it, then comes back smoothly, so loud moments (an explosion under a shot)
// are turned down instead of clipped into a square-edged crackle. Quiet mixes pass untouched.
namespace platform {

class audio_limiter {
 public:
  /// `ceiling` is the highest level let out; `release_seconds` how long the gain takes to come
  /// most of the way back after a peak.
  explicit audio_limiter(float ceiling = 0.95f, float release_seconds = 0.15f, int sample_rate = 48000);

  /// Limits `frames` interleaved stereo frames in place; both channels share one gain.
  void process(float* stereo, int frames);
  /// The gain applied to the last frame (1 when nothing was turned down).
  float gain() const { return gain_; }

 private:
  float ceiling_;
  float release_;  // fraction of the way back to 1 per frame
  float gain_ = 1.0f;
};

}  // namespace platform
