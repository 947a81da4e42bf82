#include "engine/core/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

int to_int_toward_zero(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(v);
}

quat euler_to_quat(vec3 degrees) {
  const vec3 r = glm::radians(degrees);
  const quat qx = glm::angleAxis(r.x, world_right);
  const quat qy = glm::angleAxis(r.y, world_up);
  const quat qz = glm::angleAxis(r.z, world_forward);
  return glm::normalize(qy * qx * qz);
}

vec3 quat_to_euler(quat q) {
  q = glm::normalize(q);
  // Rotation matrix of qy * qx * qz; read pitch from its (1,2) entry, then yaw and roll.
  const glm::mat3 m = glm::mat3_cast(q);
  // glm is column-major: m[col][row].
  const float sin_pitch = std::clamp(-m[2][1], -1.0f, 1.0f);
  float pitch = std::asin(sin_pitch);
  float yaw = 0.0f;
  float roll = 0.0f;
  if (std::abs(sin_pitch) < 0.99999f) {
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold all the remaining turn into yaw.
    yaw = std::atan2(-m[0][2], m[0][0]);
  }
  vec3 deg = glm::degrees(vec3(pitch, yaw, roll));
  return {wrap_degrees(deg.x), wrap_degrees(deg.y), wrap_degrees(deg.z)};
}

float lerp_clamped(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

vec3 lerp_clamped(vec3 a, vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

float move_toward(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

float angle_between(quat a, quat b) {
  // atan2 of the relative rotation keeps small angles exact, where acos of a dot product near 1 does not.
  const quat d = glm::inverse(glm::normalize(a)) * glm::normalize(b);
  const float s = glm::length(vec3(d.x, d.y, d.z));
  return glm::degrees(2.0f * std::atan2(s, std::abs(d.w)));
}

quat rotate_toward(quat current, quat target, float max_degrees) {
  const float angle = angle_between(current, target);
  if (angle <= max_degrees || angle == 0.0f) return glm::normalize(target);
  return slerp(current, target, max_degrees / angle);
}

float wrap_degrees(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f) w -= 360.0f;
  return w;
}

float delta_angle(float a, float b) {
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

}  // namespace engine
