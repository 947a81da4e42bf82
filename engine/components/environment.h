#pragma once
// A look of the outdoors as content writes it: the sun by its height and bearing, the colours of its
// light, of the sky's and the ground's ambient light, of the sky and the haze, and how far the haze
// lets one see. When its object is set up it becomes its scene's look, and stays so until another
// environment is set up, even after its object is gone.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/outdoor_look.h"

namespace engine {

class environment : public component_of<environment> {
 public:
  static void describe(class_builder<environment>& b);

  std::string name;  // what the look is called in content ("dawn"), for people reading a dump
  float sun_elevation = 52.74f;  // degrees above the horizon
  /// Degrees around the vertical from +z (the way a post usually faces) toward +x.
  float sun_bearing = -127.87f;
  vec3 sun_color{1.0f, 0.95f, 0.85f};
  vec3 sun_disc{1.0f, 0.9f, 0.7f};
  vec3 sky_ambient{0.42f, 0.47f, 0.55f};
  vec3 ground_ambient{0.25f, 0.23f, 0.2f};
  vec3 sky_zenith{0.341f, 0.525f, 0.855f};
  vec3 sky_horizon{0.7165f, 0.8035f, 0.9225f};
  vec3 far_ground{0.5424f, 0.6476f, 0.5911f};
  vec3 fog_color{0.7165f, 0.8035f, 0.9225f};
  /// Metres at which the haze has taken half of a colour.
  float fog_distance = 433.2f;

  void setup() override;
  std::string validate() const override;

  /// The look these fields describe.
  outdoor_look look() const;
};

}  // namespace engine
