#include "engine/physics/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {
namespace {

// The sphere test in the frame where the sphere sits at `offset` from the ray origin, so the
// capsule can reuse it in its local frame. Returns the entry distance and the unit normal.
bool enter_sphere_at(const btVector3& origin_to_centre, float radius, const btVector3& direction,
                     float max_distance, float& distance, btVector3& normal) {
  const btVector3 oc = -origin_to_centre;
  const float c = oc.length2() - radius * radius;
  const float b = oc.dot(direction);
  if (c <= 0.0f || b >= 0.0f) return false;  // starts inside, or heads away
  // Discriminant from the perpendicular miss distance: b*b - c loses all precision far away.
  const btVector3 perpendicular = oc - b * direction;
  const float discriminant = radius * radius - perpendicular.length2();
  if (discriminant < 0.0f) return false;
  // Stable form of -b - sqrt(discriminant), which cancels when the origin is close.
  const float t = c / (-b + std::sqrt(discriminant));
  if (t > max_distance) return false;
  distance = t;
  normal = (oc + t * direction).normalized();
  return true;
}

}  // namespace

bool enter_sphere(const btVector3& centre, float radius, const btVector3& origin, const btVector3& direction,
                  float max_distance, shape_entry& entry) {
  return enter_sphere_at(centre - origin, radius, direction, max_distance, entry.distance, entry.normal);
}

bool enter_capsule(const btTransform& pose, float radius, float half_length, const btVector3& origin,
                   const btVector3& direction, float max_distance, shape_entry& entry) {
  const btMatrix3x3& basis = pose.getBasis();
  const btVector3 o = pose.invXform(origin);
  const btVector3 d = direction * basis;  // basis transposed: world to local
  const float r2 = radius * radius;
  const float axis_y = std::clamp(o.y(), -half_length, half_length);
  if ((o - btVector3(0.0f, axis_y, 0.0f)).length2() <= r2) return false;

  // The capsule is the union of the straight tube and two end spheres; its entry is the
  // nearest of their entries since the origin lies outside all three.
  bool found = false;
  float best = max_distance;
  btVector3 local_normal;
  const float a = d.x() * d.x() + d.z() * d.z();
  const float b = o.x() * d.x() + o.z() * d.z();
  const float c = o.x() * o.x() + o.z() * o.z() - r2;
  if (a > 0.0f && c > 0.0f && b < 0.0f) {
    const float cross = o.x() * d.z() - o.z() * d.x();
    const float discriminant = a * r2 - cross * cross;
    if (discriminant >= 0.0f) {
      const float t = c / (-b + std::sqrt(discriminant));
      const float y = o.y() + t * d.y();
      if (t <= best && std::abs(y) <= half_length) {
        best = t;
        local_normal = btVector3(o.x() + t * d.x(), 0.0f, o.z() + t * d.z()).normalized();
        found = true;
      }
    }
  }
  for (const float end_y : {half_length, -half_length}) {
    float t;
    btVector3 n;
    if (enter_sphere_at(btVector3(0.0f, end_y, 0.0f) - o, radius, d, best, t, n)) {
      best = t;
      local_normal = n;
      found = true;
    }
  }
  if (!found) return false;
  entry.distance = best;
  entry.normal = basis * local_normal;
  return true;
}

bool enter_box(const btTransform& pose, const btVector3& half_extents, const btVector3& origin,
               const btVector3& direction, float max_distance, shape_entry& entry) {
  const btMatrix3x3& basis = pose.getBasis();
  const btVector3 o = pose.invXform(origin);
  const btVector3 d = direction * basis;
  float enter = -INFINITY;
  float leave = INFINITY;
  int enter_axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (std::abs(o[i]) > half_extents[i]) return false;
      continue;
    }
    const float inverse = 1.0f / d[i];
    float near_t = (-half_extents[i] - o[i]) * inverse;
    float far_t = (half_extents[i] - o[i]) * inverse;
    if (near_t > far_t) std::swap(near_t, far_t);
    if (near_t > enter) {
      enter = near_t;
      enter_axis = i;
    }
    leave = std::min(leave, far_t);
  }
  // enter < 0 means the origin is inside (or the box is behind it).
  if (enter_axis < 0 || enter > leave || enter < 0.0f || enter > max_distance) return false;
  entry.distance = enter;
  entry.normal = basis.getColumn(enter_axis) * (d[enter_axis] > 0.0f ? -1.0f : 1.0f);
  return true;
}

}  // namespace engine::detail
