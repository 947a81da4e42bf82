#pragma once
// How the outdoors looks at one time of day: one distant sun (or moon), the ambient light of the sky
// and of the ground, the sky's colours and the haze that swallows distant things. A scene carries
// the look its latest `environment` set up; the frame picture hands it to the presenter.
//
// `lit` and `seen_from` are the lighting model the renderer's shaders follow, kept here in plain
// C++ so content checks can tell how a colour will read on the screen under a look.
#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct outdoor_look {
  vec3 sun_direction{0.0f, 1.0f, 0.0f};  // unit vector toward the sun
  vec3 sun_color{1.0f};                  // direct light on a face turned to the sun
  vec3 sun_disc{1.0f};                   // the disc and its glow in the sky
  vec3 sky_ambient{0.4f};                // light from above on a face turned up
  vec3 ground_ambient{0.2f};             // light bounced from below on a face turned down
  vec3 sky_zenith{0.3f, 0.5f, 0.85f};
  vec3 sky_horizon{0.7f, 0.8f, 0.9f};
  vec3 far_ground{0.5f, 0.6f, 0.5f};  // hazy land under the horizon, beyond the terrain
  vec3 fog_color{0.7f, 0.8f, 0.9f};
  float fog_density = 0.0016f;  // per metre: a colour keeps exp(-density * distance) of itself

  /// A surface of colour `base` with unit normal `normal` under this light.
  vec3 lit(vec3 base, vec3 normal) const {
    const vec3 ambient = glm::mix(ground_ambient, sky_ambient, normal.y * 0.5f + 0.5f);
    return base * (sun_color * std::max(glm::dot(normal, sun_direction), 0.0f) + ambient);
  }
  /// What is left of `color` on the screen `distance` metres away, through the haze.
  vec3 seen_from(vec3 color, float distance) const {
    return glm::mix(color, fog_color, 1.0f - std::exp(-distance * fog_density));
  }
};

}  // namespace engine
