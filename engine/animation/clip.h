#pragma once
// An animation clip from content: keyed tracks that move transforms of the animated object or its
// children, and named events at given times.
//
//   {"kind": "clip", "length": 1.5, "loop": false,
//    "tracks": [{"path": "", "property": "position", "keys": [[0, x, y, z], [1.5, x, y, z]]}, ...],
//    "events": [{"time": 1.2, "name": "luo_di"}, {"time": 0.4, "name": "hit", "int": 3}]}
//   property: "position" (local), "rotation" (local Euler degrees), "scale"; path: a child path
//   below the animated object ("" for the object itself).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace engine {

enum class clip_property { position, rotation, scale };

struct clip_key {
  float time = 0.0f;
  vec3 value{0.0f};
};

struct clip_track {
  std::string path;
  clip_property property = clip_property::position;
  std::vector<clip_key> keys;  // sorted by time
  /// The track's value at time t (held before the first and after the last key).
  vec3 sample(float t) const;
};

struct clip_event {
  float time = 0.0f;
  std::string name;
  std::optional<int> argument;
};

struct clip {
  float length = 1.0f;
  bool loop = false;
  std::vector<clip_track> tracks;
  std::vector<clip_event> events;  // sorted by time

  /// Reads a clip description; "" or what is wrong with it.
  static std::string parse(const nlohmann::json& j, clip& out);
  /// Events with from < time <= to (from < 0 includes events at time 0), in time order. For a
  /// looping clip the span may cover several rounds.
  void events_between(float from, float to, std::vector<const clip_event*>& out) const;
};

}  // namespace engine
