#pragma once
// Math helpers the game leans on: Euler angles in degrees, look rotations, interpolation and
// stepping toward a goal. Rotations are applied z, then x, then y (roll, pitch, yaw), with +y up,
// +z forward and +x right, which is what the content's Euler angles mean.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;

inline constexpr vec3 world_up{0.0f, 1.0f, 0.0f};
inline constexpr vec3 world_forward{0.0f, 0.0f, 1.0f};
inline constexpr vec3 world_right{1.0f, 0.0f, 0.0f};

/// `v` cut toward zero into an int; NaN gives 0 and values beyond the int range stop at its ends.
/// Every float that becomes a whole number goes through here: a plain cast of 1e30 is undefined.
int to_int_toward_zero(double v);

/// Rotation from Euler angles in degrees (x pitch, y yaw, z roll).
quat euler_to_quat(vec3 degrees);
/// Euler angles in degrees, each in [0, 360), that give back the same rotation.
vec3 quat_to_euler(quat q);
/// Rotation whose forward (+z) points along `forward` and whose up is as close to `up` as possible;
/// identity when `forward` is (nearly) zero.
quat look_rotation(vec3 forward, vec3 up = world_up);
/// Spherical interpolation along the shorter arc, t clamped to [0, 1].
quat slerp(quat a, quat b, float t);
/// Linear interpolation with t clamped to [0, 1].
float lerp_clamped(float a, float b, float t);
vec3 lerp_clamped(vec3 a, vec3 b, float t);
/// Moves `current` toward `target` by at most `max_delta`, never past it.
float move_toward(float current, float target, float max_delta);
vec3 move_toward(vec3 current, vec3 target, float max_delta);
/// Rotates `current` toward `target` by at most `max_degrees`.
quat rotate_toward(quat current, quat target, float max_degrees);
/// Angle between two rotations in degrees, 0 to 180.
float angle_between(quat a, quat b);
/// Difference b - a of two angles in degrees, wrapped into (-180, 180].
float delta_angle(float a, float b);
/// The value wrapped into [0, 360).
float wrap_degrees(float degrees);

// Inline because characters call them for every step of every frame: a call per use costs more
// than the arithmetic when a thousand objects turn at once.

inline quat look_rotation(vec3 forward, vec3 up) {
  const float len2 = glm::dot(forward, forward);
  if (len2 < 1e-12f) return quat(1, 0, 0, 0);
  const vec3 f = forward / std::sqrt(len2);
  vec3 r = glm::cross(up, f);
  float r2 = glm::dot(r, r);
  if (r2 < 1e-12f) {
    // Looking straight along `up`: any right vector perpendicular to forward will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? world_right : world_forward, f);
    r2 = glm::dot(r, r);
  }
  r /= std::sqrt(r2);
  const vec3 u = glm::cross(f, r);
  // Quaternion of the rotation whose columns are (r, u, f), straight from the matrix entries:
  // this runs every frame for every turning character, so no matrix object and no extra normalise.
  const float trace = r.x + u.y + f.z;
  quat q;
  if (trace > 0.0f) {
    const float s = 0.5f / std::sqrt(trace + 1.0f);
    q = quat(0.25f / s, (u.z - f.y) * s, (f.x - r.z) * s, (r.y - u.x) * s);
  } else if (r.x > u.y && r.x > f.z) {
    const float s = 2.0f * std::sqrt(1.0f + r.x - u.y - f.z);
    q = quat((u.z - f.y) / s, 0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s);
  } else if (u.y > f.z) {
    const float s = 2.0f * std::sqrt(1.0f + u.y - r.x - f.z);
    q = quat((f.x - r.z) / s, (u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s);
  } else {
    const float s = 2.0f * std::sqrt(1.0f + f.z - r.x - u.y);
    q = quat((r.y - u.x) / s, (f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s);
  }
  return q;
}

inline quat slerp(quat a, quat b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float d = glm::dot(a, b);
  if (d < 0.0f) {
    b = -b;
    d = -d;
  }
  if (d > 0.9995f) return glm::normalize(a + (b - a) * t);  // nearly equal: a straight blend is exact enough
  // One acos and one sincos: sin((1-t)θ) = sinθ·cos(tθ) − cosθ·sin(tθ).
  const float theta = std::acos(d);
  const float sin_theta = std::sqrt(1.0f - d * d);
  const float st = std::sin(t * theta);
  const float ct = std::cos(t * theta);
  const float wa = (sin_theta * ct - d * st) / sin_theta;
  const float wb = st / sin_theta;
  return glm::normalize(a * wa + b * wb);
}

inline vec3 move_toward(vec3 current, vec3 target, float max_delta) {
  const vec3 d = target - current;
  const float dist = glm::length(d);
  if (dist <= max_delta || dist == 0.0f) return target;
  return current + d / dist * max_delta;
}

}  // namespace engine
