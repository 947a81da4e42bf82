#pragma once
// Math helpers the game leans on: Euler angles in degrees, look rotations, interpolation and
// stepping toward a goal. Rotations are applied z, then x, then y (roll, pitch, yaw), with +y up,
// +z forward and +x right, which is what the content's Euler angles mean.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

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

}  // namespace engine
