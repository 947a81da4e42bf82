/*
 * Sums mono voices equally into both channels, then limits and clamps the finished mix. The
 * limiter has to see the whole sum, so it runs after the voice loop.
 */
#include "platform/audio_mixer.h"

#include <algorithm>

#include "platform/audio_limiter.h"

namespace platform {

void mix(std::vector<voice>& voices, float* out, int frames, float master, audio_limiter* limiter) {
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  for (voice& v : voices) {
    if (v.paused || !v.samples || v.samples->empty()) continue;
    const auto& s = *v.samples;
    const auto n = static_cast<double>(s.size());
    const float gain = v.volume * master;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= n) {
        if (!v.loop) break;
        // Subtracting keeps a fraction: with 100 samples, position 100.5 goes on at 0.5.
        v.position -= n;
      }
      const float x = s[static_cast<std::size_t>(v.position)] * gain;
      out[2 * i] += x;
      out[2 * i + 1] += x;
      v.position += 1.0;
    }
  }
  // The null test comes first because size() needs samples. Paused voices stay, since their
  // position has not moved.
  std::erase_if(voices, [](const voice& v) {
    return !v.samples || (!v.loop && v.position >= static_cast<double>(v.samples->size()));
  });
  if (limiter) limiter->process(out, frames);
  // What the limiter let through is within range; the clamp only guards the device.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform
