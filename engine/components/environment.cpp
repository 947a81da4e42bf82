/*
 * Turns content-written sun, sky and haze values into the look a scene is drawn with. validate
 * checks the ranges and returns a text for the first field out of range, or an empty string. setup
 * then builds the look once and hands it to the owner's scene, so a field changed after that has
 * no effect until setup runs again.
 */
#include "engine/components/environment.h"

#include <cmath>
#include <sstream>

#include "engine/scene/scene.h"

namespace engine {

namespace {
// A sun this low or lower lights nothing but the horizon; brighter than this a colour only burns out.
constexpr float lowest_sun = 2.0f;
constexpr float brightest = 2.0f;
// Beyond this the haze is no haze; below it the scene ends at the rifle's muzzle.
constexpr float nearest_fog = 10.0f;
constexpr float farthest_fog = 100000.0f;

// Stream formatting keeps messages short: 2.0f prints as "2", where std::to_string would give
// "2.000000".
std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
}  // namespace

void environment::describe(class_builder<environment>& b) {
  b.field("name", &environment::name)
      .field("sun_elevation", &environment::sun_elevation)
      .field("sun_bearing", &environment::sun_bearing)
      .field("sun_color", &environment::sun_color)
      .field("sun_disc", &environment::sun_disc)
      .field("sky_ambient", &environment::sky_ambient)
      .field("ground_ambient", &environment::ground_ambient)
      .field("sky_zenith", &environment::sky_zenith)
      .field("sky_horizon", &environment::sky_horizon)
      .field("far_ground", &environment::far_ground)
      .field("fog_color", &environment::fog_color)
      .field("fog_distance", &environment::fog_distance);
}

void environment::setup() { owner_scene().set_look(look()); }

std::string environment::validate() const {
  // The range is tested in the positive and then negated, so a NaN, which fails every comparison,
  // is rejected too. The colour and fog checks below do the same.
  if (!(sun_elevation >= lowest_sun && sun_elevation <= 90.0f))
    return "field \"sun_elevation\": expected degrees from " + number(lowest_sun) + " to 90, got " + number(sun_elevation);
  if (!std::isfinite(sun_bearing)) return "field \"sun_bearing\": expected finite degrees";
  const std::pair<const char*, vec3> colours[] = {
      {"sun_color", sun_color},     {"sun_disc", sun_disc},       {"sky_ambient", sky_ambient},
      {"ground_ambient", ground_ambient}, {"sky_zenith", sky_zenith}, {"sky_horizon", sky_horizon},
      {"far_ground", far_ground},   {"fog_color", fog_color}};
  for (const auto& [field, c] : colours)
    for (int i = 0; i < 3; ++i)
      if (!(c[i] >= 0.0f && c[i] <= brightest))
        return std::string("field \"") + field + "\": expected colour channels from 0 to " + number(brightest) +
               ", got " + number(c[i]);
  if (!(fog_distance >= nearest_fog && fog_distance <= farthest_fog))
    return "field \"fog_distance\": expected metres from " + number(nearest_fog) + " to " + number(farthest_fog) +
           ", got " + number(fog_distance);
  return "";
}

outdoor_look environment::look() const {
  const float up = glm::radians(sun_elevation), around = glm::radians(sun_bearing);
  outdoor_look l;
  // Bearing 0 points to +z and 90 to +x, while the elevation's sine gives the height: at elevation
  // 90 the vector is straight up whatever the bearing.
  l.sun_direction = glm::normalize(vec3(std::cos(up) * std::sin(around), std::sin(up), std::cos(up) * std::cos(around)));
  l.sun_color = sun_color;
  l.sun_disc = sun_disc;
  l.sky_ambient = sky_ambient;
  l.ground_ambient = ground_ambient;
  l.sky_zenith = sky_zenith;
  l.sky_horizon = sky_horizon;
  l.far_ground = far_ground;
  l.fog_color = fog_color;
  // With exponential falloff, exp(-density * distance) is one half at fog_distance. The default
  // 433.2 m gives about 0.0016 per metre. The validated minimum keeps the divisor above zero.
  l.fog_density = std::log(2.0f) / fog_distance;
  return l;
}

}  // namespace engine
