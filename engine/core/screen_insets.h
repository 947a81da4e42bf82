#pragma once
// What a phone's notch or rounded corners take from the edges of the screen, in canvas units.
#include "engine/core/math.h"

namespace engine {

struct screen_insets {
  float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;

  /// The part of `area` (x, y, width, height) the insets leave; never less than nothing.
  vec4 inside(vec4 area) const {
    const vec2 lo(area.x + left, area.y + bottom);
    const vec2 hi = glm::max(lo, vec2(area.x + area.z - right, area.y + area.w - top));
    return vec4(lo, hi - lo);
  }
};

}  // namespace engine
