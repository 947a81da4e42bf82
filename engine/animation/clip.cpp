#include "engine/animation/clip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clip times and values must stay ordinary floats: an infinite length or key would make every
// later pose and event time meaningless.
bool finite_float(const nlohmann::json& j) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  return std::isfinite(d) && std::fabs(d) <= 1e9;
}

// However long the frame and however short the clip, one step fires at most this many rounds.
constexpr long max_rounds_per_step = 1000;
}  // namespace

vec3 clip_track::sample(float t) const {
  if (keys.empty()) return vec3(0.0f);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const clip_key& k) { return v < k.time; });
  const clip_key& b = *it;
  const clip_key& a = *(it - 1);
  const float span = b.time - a.time;
  const float u = span > 0 ? (t - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * u;
}

std::string clip::parse(const nlohmann::json& j, clip& out) {
  out = clip();
  if (!j.is_object()) return "a clip must be an object";
  if (j.contains("length")) {
    if (!finite_float(j["length"]) || j["length"].get<double>() <= 0)
      return "field \"length\": expected a positive finite number of seconds";
    out.length = j["length"].get<float>();
  }
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return "field \"loop\": expected bool";
    out.loop = j["loop"].get<bool>();
  }
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) return "field \"tracks\": expected an array";
    for (const auto& t : j["tracks"]) {
      clip_track track;
      if (!t.is_object()) return "field \"tracks\": expected objects";
      if (t.contains("path")) {
        if (!t["path"].is_string()) return "track field \"path\": expected a string";
        track.path = t["path"].get<std::string>();
      }
      const std::string prop = t.value("property", std::string("position"));
      if (prop == "position") track.property = clip_property::position;
      else if (prop == "rotation") track.property = clip_property::rotation;
      else if (prop == "scale") track.property = clip_property::scale;
      else return "track field \"property\": unknown property \"" + prop + "\"";
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) return "track field \"keys\": expected [[t, x, y, z], ...]";
      for (const auto& k : t["keys"]) {
        if (!k.is_array() || k.size() != 4) return "track field \"keys\": expected [t, x, y, z]";
        for (const auto& n : k)
          if (!finite_float(n)) return "track field \"keys\": expected finite numbers";
        track.keys.push_back({k[0].get<float>(), vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>())});
      }
      std::stable_sort(track.keys.begin(), track.keys.end(), [](const clip_key& a, const clip_key& b) { return a.time < b.time; });
      out.tracks.push_back(std::move(track));
    }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) return "field \"events\": expected an array";
    for (const auto& e : j["events"]) {
      if (!e.is_object() || !e.contains("time") || !finite_float(e["time"]) || !e.contains("name") || !e["name"].is_string())
        return "field \"events\": expected {\"time\": seconds, \"name\": text}";
      clip_event ev{e["time"].get<float>(), e["name"].get<std::string>(), std::nullopt};
      if (e.contains("int")) {
        if (!e["int"].is_number_integer()) return "event field \"int\": expected a whole number";
        ev.argument = e["int"].get<int>();
      }
      out.events.push_back(std::move(ev));
    }
    std::stable_sort(out.events.begin(), out.events.end(), [](const clip_event& a, const clip_event& b) { return a.time < b.time; });
  }
  return "";
}

void clip::events_between(float from, float to, std::vector<const clip_event*>& out) const {
  out.clear();
  if (to <= from) return;
  if (!loop) {
    for (const auto& e : events)
      if ((e.time > from || (from < 0 && e.time >= 0)) && e.time <= to) out.push_back(&e);
    return;
  }
  // Unroll the rounds the span covers; an event at time 0 of a later round fires at its start.
  // Rounds are counted in doubles and the loop in whole steps: a float round count stops growing
  // once it is large, and a tiny clip at a high speed covers more rounds than a frame can afford.
  const double first_round = std::floor(std::max(static_cast<double>(from), 0.0) / length);
  for (long i = 0; i < max_rounds_per_step; ++i) {
    const double round_start = (first_round + static_cast<double>(i)) * length;
    if (round_start > to) break;
    for (const auto& e : events) {
      const double t = round_start + e.time;
      if ((t > from || (from < 0 && t >= 0)) && t <= to) out.push_back(&e);
    }
  }
}

}  // namespace engine
