/*
 * Builds the mono samples of a sound from its JSON description. synthesise checks the top-level
 * fields, fills a buffer of the whole duration with silence, then adds each layer into it as wave
 * times envelope times both volumes. Numeric fields are read through number, which reports wrong
 * types in one shared flag. A failed check sets the error text and returns no samples.
 */
#include "platform/sound_synth.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {
constexpr double two_pi = 6.283185307179586;

// A missing key is no error, while a value of another type clears ok. Nothing here sets ok back to
// true, so one test covers a batch of reads.
float number(const nlohmann::json& j, const char* key, float fallback, bool& ok) {
  auto it = j.find(key);
  if (it == j.end()) return fallback;
  if (!it->is_number()) {
    ok = false;
    return fallback;
  }
  return it->get<float>();
}
}  // namespace

std::vector<float> synthesise(const nlohmann::json& d, int rate, std::string& error) {
  error.clear();
  std::vector<float> out;
  if (d.value("kind", "") != "sound") {
    error = "kind is not \"sound\"";
    return out;
  }
  bool ok = true;
  const float duration = number(d, "duration", 1.0f, ok);
  const float master = number(d, "volume", 1.0f, ok);
  if (!ok || duration <= 0 || duration > 60) {
    error = "duration must be a number of seconds from 0 to 60";
    return out;
  }
  const auto total = static_cast<std::size_t>(std::ceil(duration * static_cast<float>(rate)));
  out.assign(total, 0.0f);
  auto synth = d.find("synth");
  if (synth == d.end()) return out;  // a silent sound of that length
  auto layers = synth->find("layers");
  if (!synth->is_object() || layers == synth->end() || !layers->is_array()) {
    error = "synth.layers: expected a list";
    out.clear();
    return out;
  }
  // Lives outside the layer loop, so a second noise layer continues the sequence instead of
  // repeating the first.
  std::uint32_t noise_state = 0x12345678u;
  for (std::size_t li = 0; li < layers->size(); ++li) {
    const auto& l = (*layers)[li];
    const std::string at = "synth.layers[" + std::to_string(li) + "]: ";
    if (!l.is_object()) {
      error = at + "expected an object";
      out.clear();
      return out;
    }
    const std::string wave = l.value("wave", "sine");
    if (wave != "sine" && wave != "square" && wave != "saw" && wave != "triangle" && wave != "noise") {
      error = at + "unknown wave \"" + wave + "\"";
      out.clear();
      return out;
    }
    const float start = number(l, "start", 0.0f, ok);
    // Without a length, a start past the duration makes this negative and the check below rejects
    // the layer.
    const float length = number(l, "length", duration - start, ok);
    const float attack = number(l, "attack", 0.002f, ok);
    const float decay = number(l, "decay", 0.0f, ok);
    const float volume = number(l, "volume", 1.0f, ok);
    const float f0 = number(l, "freq", 440.0f, ok);
    const float f1 = number(l, "freq_end", f0, ok);
    const float pulse = number(l, "pulse", 0.0f, ok);
    const float lowpass = number(l, "lowpass", 1.0f, ok);
    if (!ok || f0 <= 0 || f1 <= 0 || length < 0 || start < 0) {
      error = at + "start, length, attack, decay, volume, freq, freq_end, pulse, lowpass are numbers; freq above 0";
      out.clear();
      return out;
    }
    double phase = 0;
    float filtered = 0;
    const auto first = static_cast<std::size_t>(start * static_cast<float>(rate));
    const auto count = static_cast<std::size_t>(length * static_cast<float>(rate));
    for (std::size_t i = 0; i < count && first + i < total; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(rate);
      const float u = length > 0 ? t / length : 0;
      // Equal times give equal ratios: from 180 to 60 Hz, the halfway pitch is about 104, not 120.
      const double f = f0 * std::pow(static_cast<double>(f1) / f0, static_cast<double>(u));
      // Adding up cycles keeps the wave continuous while f changes; dropping the whole part keeps
      // phase within one cycle.
      phase += f / rate;
      phase -= std::floor(phase);
      float s = 0;
      if (wave == "sine") s = static_cast<float>(std::sin(two_pi * phase));
      else if (wave == "square") s = phase < 0.5 ? 1.0f : -1.0f;
      else if (wave == "saw") s = static_cast<float>(2.0 * phase - 1.0);
      else if (wave == "triangle") s = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
      else {
        noise_state = noise_state * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise_state >> 8) / static_cast<float>(1u << 23) - 1.0f;
        // At 0.35 the output moves 35% of the way to each new value; the lower clamp keeps it
        // moving at 0.
        filtered += std::clamp(lowpass, 0.001f, 1.0f) * (white - filtered);
        s = filtered;
      }
      float env = attack > 0 && t < attack ? t / attack : 1.0f;
      if (decay > 0) env *= std::exp(-std::max(0.0f, t - attack) / decay);
      const float tail = length - t;
      if (tail < 0.005f) env *= std::max(0.0f, tail / 0.005f);
      // A pulse of 4 sounds for 0.125 s, then is silent for 0.125 s.
      if (pulse > 0 && std::fmod(t * pulse, 1.0f) >= 0.5f) env = 0;
      out[first + i] += s * env * volume * master;
    }
  }
  return out;
}

}  // namespace platform
