#pragma once

// Private to engine/physics: the Bullet objects behind physics_world.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/physics_world.h"

namespace engine::detail {

inline btVector3 to_bt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 to_glm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion to_bt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat to_glm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

// Triggers make no broadphase pairs at all (mask 0): Bullet would skip the static/kinematic
// ones anyway, so step() tests every trigger explicitly instead.
inline constexpr int group_body = btBroadphaseProxy::DefaultFilter;
inline constexpr int group_static = btBroadphaseProxy::StaticFilter;
inline constexpr int group_trigger = btBroadphaseProxy::SensorTrigger;
inline constexpr int mask_body = group_body | group_static;
inline constexpr int mask_static = group_body;
inline constexpr int mask_trigger = 0;
// Filter for rays and trigger tests: sees bodies and static colliders, never triggers.
inline constexpr int query_group = group_body;
inline constexpr int query_mask = group_body | group_static;

struct collider_record {
  collider_id id = 0;
  shape_kind kind = shape_kind::box;
  // What the exact ray tests need: sphere (radius), capsule (radius, half straight length),
  // box (half extents).
  btVector3 size{0.0f, 0.0f, 0.0f};
  std::vector<float> heights;  // height-field samples; the Bullet shape points into them
  std::unique_ptr<btCollisionShape> shape;
  // From the collider's pose to the Bullet shape's frame; only height fields need one.
  btTransform shape_offset = btTransform::getIdentity();
  std::unique_ptr<btCollisionObject> object;  // a btRigidBody while a body is attached
  std::uint64_t user_data = 0;
  bool trigger = false;
  bool enabled = true;
  body_id body = 0;

  btRigidBody* rigid_body() const { return body != 0 ? static_cast<btRigidBody*>(object.get()) : nullptr; }
};

/// Builds the Bullet shape for a description, storing height samples in `record.heights`.
/// Throws std::invalid_argument for a malformed description.
void build_shape(const shape_desc& desc, collider_record& record);

// One trigger's contact with another collider, as found by step().
struct trigger_contact {
  trigger_pair pair;
  float distance;  // negative when overlapping
};

struct physics_state {
  physics_state();
  ~physics_state();
  physics_state(const physics_state&) = delete;
  physics_state& operator=(const physics_state&) = delete;

  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::unordered_map<collider_id, std::unique_ptr<collider_record>> colliders;
  std::unordered_map<body_id, collider_id> bodies;
  std::vector<collider_record*> triggers;  // in id order, so step() visits them deterministically
  collider_id next_collider = 1;
  body_id next_body = 1;

  std::vector<trigger_pair> overlaps;  // pairs overlapping after the last step, sorted
  std::vector<trigger_pair> scratch_overlaps;
  std::vector<trigger_contact> contacts;
  std::vector<trigger_pair> entries;

  collider_record* find(collider_id id) const;
  collider_record* find_body(body_id id) const;
  void insert_object(collider_record& record);
  void remove_object(collider_record& record);
  /// Wakes sleeping bodies touching a box, so they react to a collider moving or vanishing.
  void wake_bodies_in(const btVector3& min, const btVector3& max);
  void wake_bodies_near(const collider_record& record);
  void find_trigger_entries();
};

}  // namespace engine::detail
