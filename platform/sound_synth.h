#pragma once
// Sounds synthesised from their descriptions under content/assets/<path>.json:
//
//   {"kind": "sound", "duration": 0.4, "volume": 1.0,
//    "synth": {"layers": [
//      {"wave": "noise", "start": 0, "length": 0.3, "attack": 0.002, "decay": 0.08,
//       "volume": 0.9, "lowpass": 0.35},
//      {"wave": "sine", "freq": 180, "freq_end": 60, "attack": 0.001, "decay": 0.12, "volume": 0.6},
//      {"wave": "square", "freq": 880, "pulse": 4, "volume": 0.3}]}}
//
// wave: sine, square, saw, triangle or noise. freq glides exponentially to freq_end over the layer's
// length (default: from start to the sound's end). The envelope rises linearly over attack, then
// falls as exp(-t / decay) (no decay: holds, with a 5 ms fade at the end). pulse gates the layer on
// and off that many times a second (alarms). lowpass (0..1, 1 = open) smooths noise into rumble.
// Layers add up; the sound's volume scales the sum.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

/// Mono samples of a sound description at `sample_rate`; "" in `error` or what is wrong with it
/// (then the samples are empty: an empty slot plays nothing).
std::vector<float> synthesise(const nlohmann::json& description, int sample_rate, std::string& error);

}  // namespace platform
