#include "platform/audio_limiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

audio_limiter::audio_limiter(float ceiling, float release_seconds, int sample_rate)
    : ceiling_(ceiling), release_(1.0f - std::exp(-1.0f / (std::max(release_seconds, 1e-3f) * static_cast<float>(sample_rate)))) {}

void audio_limiter::process(float* stereo, int frames) {
  for (int i = 0; i < frames; ++i) {
    float& l = stereo[2 * i];
    float& r = stereo[2 * i + 1];
    const float peak = std::max(std::abs(l), std::abs(r));
    // Recover first, then never let this frame past the ceiling: the drop is immediate.
    gain_ += (1.0f - gain_) * release_;
    if (peak * gain_ > ceiling_) gain_ = ceiling_ / peak;
    l *= gain_;
    r *= gain_;
  }
}

}  // namespace platform
