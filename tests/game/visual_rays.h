#pragma once
// Rays against what the player sees rather than what a shot meets: many parts of a place (a rail, a
// roof) are drawn but carry no collider, so the physics queries cannot tell whether they block a view.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/components/visual.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"

namespace game_test {

/// The distance along the unit ray `dir` to the nearest drawn primitive (boxes, posts, spheres as
/// their boxes) that `counts` accepts; nullopt when it meets none within `reach`.
inline std::optional<float> nearest_visual(const engine::scene& s, engine::vec3 origin, engine::vec3 dir, float reach,
                                           const std::function<bool(const engine::object&)>& counts = {}) {
  std::optional<float> best;
  for (const auto& o : s.objects()) {
    const auto* v = o->get<engine::visual>();
    if (!v || v->shape == "terrain" || v->shape == "water" || v->shape == "model") continue;
    if (o->destroyed() || !o->active() || (counts && !counts(*o))) continue;
    const glm::mat4 inv = glm::inverse(o->world_matrix() * glm::translate(glm::mat4(1.0f), v->offset) *
                                       glm::scale(glm::mat4(1.0f), glm::max(v->size, engine::vec3(1e-3f))));
    const engine::vec3 p = engine::vec3(inv * glm::vec4(origin, 1.0f));
    const engine::vec3 d = engine::vec3(inv * glm::vec4(dir, 0.0f));
    float t0 = 0.0f, t1 = 1e9f;
    for (int a = 0; a < 3; ++a) {
      if (std::abs(d[a]) < 1e-9f) {
        if (std::abs(p[a]) > 0.5f) t0 = 2e9f;
        continue;
      }
      float lo = (-0.5f - p[a]) / d[a], hi = (0.5f - p[a]) / d[a];
      if (lo > hi) std::swap(lo, hi);
      t0 = std::max(t0, lo);
      t1 = std::min(t1, hi);
    }
    if (t0 > t1 || t0 > reach) continue;
    if (!best || t0 < *best) best = t0;  // dir is a unit vector, so t0 is in metres
  }
  return best;
}

}  // namespace game_test
