#pragma once

// Private to engine/physics: exact ray entry tests for the convex primitives. Bullet's generic
// convex cast is iterative and only approximates points and normals (by several degrees on
// boxes), so rays against spheres, capsules and boxes are solved in closed form instead.

#include <LinearMath/btTransform.h>

namespace engine::detail {

struct shape_entry {
  float distance;    // along the unit ray direction
  btVector3 normal;  // unit, world space, pointing out of the shape
};

// Each test reports the first point where a ray from `origin` along unit `direction` enters
// the shape within max_distance. A ray starting inside the shape does not enter it: false.

/// Ray entry into a sphere.
bool enter_sphere(const btVector3& centre, float radius, const btVector3& origin, const btVector3& direction,
                  float max_distance, shape_entry& entry);
/// Ray entry into a capsule whose straight part runs along local y from -half_length to +half_length.
bool enter_capsule(const btTransform& pose, float radius, float half_length, const btVector3& origin,
                   const btVector3& direction, float max_distance, shape_entry& entry);
/// Ray entry into a box.
bool enter_box(const btTransform& pose, const btVector3& half_extents, const btVector3& origin,
               const btVector3& direction, float max_distance, shape_entry& entry);

}  // namespace engine::detail
