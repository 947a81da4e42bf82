// Ray queries: Bullet's broadphase finds the candidates, then spheres, capsules and boxes are
// solved exactly (ray_shapes.h) and height fields go through Bullet's triangle ray test.

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_shapes.h"

namespace engine {
namespace {

using detail::collider_record;
using detail::shape_entry;
using detail::to_bt;
using detail::to_glm;

// A ray with its direction already normalised, so a step of t along `unit` is a distance of t in
// world units, and hit distances compare directly with `length`.
struct ray_segment {
  glm::vec3 origin;
  glm::vec3 unit;
  float length;
};

// Builds a segment whose length is `max_distance` alone; the length of `direction` does not scale
// it. Direction (0, 0, 2) with a maximum of 10 gives unit (0, 0, 1) and length 10.
std::optional<ray_segment> make_segment(glm::vec3 origin, glm::vec3 direction, float max_distance) {
  const float length = glm::length(direction);
  // The negated comparisons reject NaN along with zero and negative values, so the division below
  // cannot produce an invalid unit vector from a zero length.
  if (!(length > 0.0f) || !(max_distance > 0.0f) || !std::isfinite(length) || !std::isfinite(max_distance))
    return std::nullopt;
  return ray_segment{origin, direction / length, max_distance};
}

// Nearest triangle hit on one height field.
struct terrain_callback final : btCollisionWorld::RayResultCallback {
  // World-space normal of the nearest hit so far; meaningful only once m_collisionObject is set.
  btVector3 normal{0.0f, 0.0f, 0.0f};

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool in_world_space) override {
    // Lowering the stored fraction makes later triangles beat this one, and the object pointer
    // doubles as the "something was hit" flag read by enter_terrain.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    // A normal given in the object's frame needs only the rotation part of the pose, since
    // translation must not affect a direction.
    normal = in_world_space ? result.m_hitNormalLocal
                            : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
  }
};

// Visits broadphase candidates along the ray and hands each entry to `on_hit(id, entry, limit)`.
// `limit` is how far an entry may be; ray_first's sink lowers it as nearer hits turn up.
template <typename OnHit>
struct ray_visitor final : btBroadphaseRayCallback {
  btVector3 origin;
  btVector3 direction;
  btVector3 to;
  float limit;
  OnHit on_hit;

  ray_visitor(const ray_segment& ray, OnHit hit_sink)
      : origin(to_bt(ray.origin)),
        direction(to_bt(ray.unit)),
        to(to_bt(ray.origin + ray.unit * ray.length)),
        limit(ray.length),
        on_hit(hit_sink) {
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse instead of a division by zero. The
      // signs tell the broadphase which side of a box the ray meets first on each axis.
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // With a unit direction, the broadphase's ray parameter is a distance. This stays at the full
    // length while `limit` shrinks, and enter_terrain relies on that to convert fractions.
    m_lambda_max = ray.length;
  }

  // Tests one candidate against its exact shape. Candidates do not come sorted by distance, so it
  // returns true even after a hit, to let a nearer one still turn up.
  bool process(const btBroadphaseProxy* proxy) override {
    if ((proxy->m_collisionFilterGroup & detail::query_mask) == 0) return true;  // a trigger
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // The pointer back to the record is set by tag() in physics_world.cpp; an object inserted
    // without it would break this cast.
    const auto& record = *static_cast<const collider_record*>(object->getUserPointer());
    const btTransform& pose = object->getWorldTransform();
    shape_entry entry;
    bool entered = false;
    switch (record.kind) {
      case shape_kind::sphere:
        entered = detail::enter_sphere(pose.getOrigin(), record.size.x(), origin, direction, limit, entry);
        break;
      case shape_kind::capsule:
        entered = detail::enter_capsule(pose, record.size.x(), record.size.y(), origin, direction, limit, entry);
        break;
      case shape_kind::box:
        entered = detail::enter_box(pose, record.size, origin, direction, limit, entry);
        break;
      case shape_kind::height_field:
        entered = enter_terrain(object, record, entry);
        break;
    }
    if (entered) on_hit(record.id, entry, limit);
    return true;
  }

  // Bullet measures hits as fractions of the whole ray from `origin` to `to`, so distances are
  // converted both ways. With a ray of 20 and a limit of 5, the search starts at fraction 0.25,
  // and a hit at 0.1 becomes distance 2.
  bool enter_terrain(btCollisionObject* object, const collider_record& record, shape_entry& entry) const {
    terrain_callback callback;
    callback.m_closestHitFraction = limit / m_lambda_max;
    btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), origin),
                                    btTransform(btMatrix3x3::getIdentity(), to), object, record.shape.get(),
                                    object->getWorldTransform(), callback);
    if (callback.m_collisionObject == nullptr) return false;
    // Bullet already turns a back face's normal towards the ray and normalises it.
    entry.distance = callback.m_closestHitFraction * m_lambda_max;
    entry.normal = callback.normal;
    return true;
  }
};

// Copies the sink into the visitor, so a sink has to capture its results by reference for the
// caller to see them.
template <typename OnHit>
void cast(btBroadphaseInterface& broadphase, const ray_segment& ray, OnHit on_hit) {
  ray_visitor<OnHit> visitor(ray, on_hit);
  broadphase.rayTest(visitor.origin, visitor.to, visitor);
}

}  // namespace

// Keeps one best hit and shortens the visitor's limit to it, so farther shapes are rejected early.
// Returns nothing for an unusable ray or when nothing is hit.
std::optional<ray_hit> physics_world::ray_first(glm::vec3 origin, glm::vec3 direction, float max_distance) const {
  const auto ray = make_segment(origin, direction, max_distance);
  if (!ray) return std::nullopt;
  std::optional<ray_hit> best;
  cast(state_->broadphase, *ray, [&best](collider_id id, const shape_entry& entry, float& limit) {
    // Equal distances go to the lower id, as in ray_all.
    if (best && entry.distance == best->distance && id > best->collider) return;
    best = ray_hit{id, glm::vec3(0.0f), to_glm(entry.normal), entry.distance};
    limit = entry.distance;
  });
  // The point is worked out once, for the winner, rather than for each hit that is later replaced.
  if (best) best->point = ray->origin + ray->unit * best->distance;
  return best;
}

// Leaves the limit alone, so each candidate is tested over the full ray and adds at most one hit.
// `out` is emptied first, even when the ray is unusable.
void physics_world::ray_all(glm::vec3 origin, glm::vec3 direction, float max_distance,
                            std::vector<ray_hit>& out) const {
  out.clear();
  const auto ray = make_segment(origin, direction, max_distance);
  if (!ray) return;
  cast(state_->broadphase, *ray, [&out](collider_id id, const shape_entry& entry, float&) {
    out.push_back(ray_hit{id, glm::vec3(0.0f), to_glm(entry.normal), entry.distance});
  });
  // Breaking ties by id makes the order independent of how the broadphase walks its trees.
  std::sort(out.begin(), out.end(), [](const ray_hit& a, const ray_hit& b) {
    return a.distance != b.distance ? a.distance < b.distance : a.collider < b.collider;
  });
  for (ray_hit& hit : out) hit.point = ray->origin + ray->unit * hit.distance;
}

}  // namespace engine
