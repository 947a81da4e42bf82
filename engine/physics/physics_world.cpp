/*
 * Keeps colliders and bodies matched with a Bullet world. Each collider has a heap-allocated
 * record owning its shape and collision object, and that object points back to the record.
 * Attaching or detaching a body swaps the object but keeps the shape, pose and collider id. An
 * object is in the Bullet world only while its record is enabled, so it is taken out before being
 * replaced or freed. Changes to solid colliders wake nearby bodies, which would otherwise sleep
 * on; unknown ids are ignored or answered with a neutral value.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/physics_state.h"

namespace engine {
namespace detail {
namespace {

constexpr float gravity_y = -9.81f;
// Bullet's default sleep speeds (0.8 m/s, 1 rad/s) freeze slowly sliding or drifting bodies
// after 2 s; these still let settled bodies sleep within a few seconds.
constexpr float sleep_linear_speed = 0.2f;
constexpr float sleep_angular_speed = 0.2f;
// Without gravity nothing slows a body down, so only a practically still one may sleep.
constexpr float weightless_sleep_speed = 0.01f;
// Without rolling friction a sphere or capsule on its side rolls on forever.
constexpr float round_rolling_friction = 0.05f;

btTransform make_transform(glm::vec3 position, glm::quat rotation) {
  return btTransform(to_bt(rotation), to_bt(position));
}

// A collider without a body: static, and asleep so the world never recomputes its bounds on
// its own (set_collider_pose does that) and skips its pairs with sleeping bodies.
std::unique_ptr<btCollisionObject> make_static_object(const collider_record& record, const btTransform& world) {
  // The object only borrows the shape, so the record must keep the shape alive for as long as the
  // object exists.
  auto object = std::make_unique<btCollisionObject>();
  object->setCollisionShape(record.shape.get());
  object->setWorldTransform(world);
  object->setInterpolationWorldTransform(world);
  int flags = btCollisionObject::CF_STATIC_OBJECT;
  // Contacts with a trigger can still be detected, but they push nothing.
  if (record.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  object->setCollisionFlags(flags);
  object->setActivationState(ISLAND_SLEEPING);
  return object;
}

// Links an object to its record: ray queries follow the pointer, and trigger detection reads the
// id from the user index. Each replacement object needs tagging again before it is inserted.
void tag(btCollisionObject& object, collider_record& record) {
  object.setUserIndex(static_cast<int>(record.id));
  object.setUserPointer(&record);
}

}  // namespace

physics_state::physics_state() {
  // Bodies pick this value up when they are added to the world, unless their own flag disables
  // world gravity.
  world.setGravity(btVector3(0.0f, gravity_y, 0.0f));
  // Only awake objects need their bounds refreshed each step; moved colliders refresh their own.
  world.setForceUpdateAllAabbs(false);
}

// Members are destroyed in reverse order, so the records would free their objects while the world
// still listed them. Taking the enabled ones out first avoids that; disabled ones are already out.
physics_state::~physics_state() {
  for (auto& [id, record] : colliders)
    if (record->enabled) remove_object(*record);
}

collider_record* physics_state::find(collider_id id) const {
  const auto it = colliders.find(id);
  return it == colliders.end() ? nullptr : it->second.get();
}

// Goes from body id to collider id to record, so a non-null result has a body attached and callers
// may use rigid_body() unchecked.
collider_record* physics_state::find_body(body_id id) const {
  const auto it = bodies.find(id);
  return it == bodies.end() ? nullptr : find(it->second);
}

// Picks the filter by what the record currently is. The object must not already be in the world,
// and add_body refuses triggers, so the first two cases never overlap.
void physics_state::insert_object(collider_record& record) {
  if (auto* body = record.rigid_body())
    world.addRigidBody(body, group_body, mask_body);
  else if (record.trigger)
    world.addCollisionObject(record.object.get(), group_trigger, mask_trigger);
  else
    world.addCollisionObject(record.object.get(), group_static, mask_static);
}

// Has to take the same branch as the insertion did. Since rigid_body() looks at record.body, that
// field must not change between inserting an object and removing it.
void physics_state::remove_object(collider_record& record) {
  if (auto* body = record.rigid_body())
    world.removeRigidBody(body);
  else
    world.removeCollisionObject(record.object.get());
}

// Works on broadphase bounds, so it may also wake bodies that are close without touching.
void physics_state::wake_bodies_in(const btVector3& min, const btVector3& max) {
  struct waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
      auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
      // activate(true) forces even static objects awake, so they are skipped here to keep the
      // sleeping state that make_static_object gave them.
      if (!object->isStaticOrKinematicObject()) object->activate(true);
      return true;
    }
  } callback;
  broadphase.aabbTest(min, max, callback);
}

// Takes the bounds from the shape and pose rather than the broadphase, so it also works just after
// the object has left the world. Triggers push nothing, so they have no one to wake.
void physics_state::wake_bodies_near(const collider_record& record) {
  if (bodies.empty() || record.trigger) return;
  btVector3 min, max;
  record.shape->getAabb(record.object->getWorldTransform(), min, max);
  wake_bodies_in(min, max);
}

}  // namespace detail

using detail::to_bt;
using detail::to_glm;

physics_world::physics_world() : state_(std::make_unique<detail::physics_state>()) {}
// Defaulted here rather than in the header because destroying the state needs the complete
// physics_state type.
physics_world::~physics_world() = default;
// A moved-from world has no state left; it may only be destroyed or assigned to.
physics_world::physics_world(physics_world&&) noexcept = default;
physics_world& physics_world::operator=(physics_world&&) noexcept = default;

// Builds the shape first, so a malformed description throws before an id is used or the world is
// touched. Ids start at 1, leaving 0 free to mean "none".
collider_id physics_world::add_collider(const shape_desc& shape, glm::vec3 position, glm::quat rotation,
                                        bool is_trigger, std::uint64_t user_data) {
  auto& s = *state_;
  auto record = std::make_unique<detail::collider_record>();
  detail::build_shape(shape, *record);
  record->id = s.next_collider++;
  record->trigger = is_trigger;
  record->user_data = user_data;
  // The offset is applied on the right, in the collider's own frame, so it turns with the
  // collider. It is the identity for shapes other than height fields.
  record->object = detail::make_static_object(*record, detail::make_transform(position, rotation) * record->shape_offset);
  detail::tag(*record->object, *record);
  s.insert_object(*record);
  s.wake_bodies_near(*record);
  // Ids only grow, so appending keeps the trigger list in id order.
  if (is_trigger) s.triggers.push_back(record.get());
  // Saved first because the record is moved into the map on the next line.
  const collider_id id = record->id;
  s.colliders.emplace(id, std::move(record));
  return id;
}

// Also drops an attached body. The record is erased last, since taking it out of the world and
// waking its neighbours both read its object and shape.
void physics_world::remove_collider(collider_id collider) {
  auto& s = *state_;
  auto* record = s.find(collider);
  if (record == nullptr) return;
  if (record->enabled) {
    s.remove_object(*record);
    s.wake_bodies_near(*record);
  }
  if (record->body != 0) s.bodies.erase(record->body);
  // The list holds raw pointers, so an entry left behind would dangle once the record is erased.
  if (record->trigger) std::erase(s.triggers, record);
  s.colliders.erase(collider);
}

// Teleports a collider. One with a body is moved and woken with its velocity kept; one without is
// moved as static geometry, and bodies around both its old and new places are woken.
void physics_world::set_collider_pose(collider_id collider, glm::vec3 position, glm::quat rotation) {
  auto& s = *state_;
  auto* record = s.find(collider);
  if (record == nullptr) return;
  const btTransform world = detail::make_transform(position, rotation) * record->shape_offset;
  btCollisionObject& object = *record->object;
  if (auto* body = record->rigid_body()) {
    body->setWorldTransform(world);
    // Without this, Bullet's interpolated pose would still be at the old place.
    body->setInterpolationWorldTransform(world);
    body->activate(true);
    // Refreshing the bounds now lets a ray cast before the next step find the body at its new
    // place.
    if (record->enabled) s.world.updateSingleAabb(body);
    return;
  }
  // Waking needs the bounds from before the move, so this is decided, and the old box read, before
  // the pose is overwritten.
  const bool wakes = record->enabled && !record->trigger && !s.bodies.empty();
  btVector3 old_min, old_max;
  if (wakes) record->shape->getAabb(object.getWorldTransform(), old_min, old_max);
  object.setWorldTransform(world);
  object.setInterpolationWorldTransform(world);
  // A disabled collider just stores its pose; its bounds are computed when it is inserted again.
  if (!record->enabled) return;
  s.world.updateSingleAabb(&object);
  if (wakes) {
    btVector3 new_min, new_max;
    record->shape->getAabb(world, new_min, new_max);
    // Merges both boxes into one. A collider moved from x 0..1 to x 5..6 wakes bodies over x 0..6:
    // those that lost their support, those now in its way and those in between.
    old_min.setMin(new_min);
    old_max.setMax(new_max);
    s.wake_bodies_in(old_min, old_max);
  }
}

// Enabling inserts the object and disabling removes it, while the record, pose and any body are
// kept. The early return on an unchanged state prevents a double insertion or removal.
void physics_world::set_collider_enabled(collider_id collider, bool enabled) {
  auto& s = *state_;
  auto* record = s.find(collider);
  if (record == nullptr || record->enabled == enabled) return;
  record->enabled = enabled;
  if (enabled) {
    s.insert_object(*record);
    if (auto* body = record->rigid_body()) body->activate(true);
  } else {
    s.remove_object(*record);
  }
  // Needed both ways: bodies may have lost their support or may now be overlapped.
  s.wake_bodies_near(*record);
}

bool physics_world::is_enabled(collider_id collider) const {
  const auto* record = state_->find(collider);
  return record != nullptr && record->enabled;
}

// Unknown colliders give 0, which looks the same as a stored value of 0.
std::uint64_t physics_world::user_data(collider_id collider) const {
  const auto* record = state_->find(collider);
  return record != nullptr ? record->user_data : 0;
}

bool physics_world::is_trigger(collider_id collider) const {
  const auto* record = state_->find(collider);
  return record != nullptr && record->trigger;
}

// Computed from the shape and current pose, so it also works for disabled colliders. Unknown ids
// give a zero box at the origin.
std::pair<glm::vec3, glm::vec3> physics_world::world_bounds(collider_id collider) const {
  const auto* record = state_->find(collider);
  if (record == nullptr) return {glm::vec3(0.0f), glm::vec3(0.0f)};
  btVector3 min, max;
  record->shape->getAabb(record->object->getWorldTransform(), min, max);
  return {to_glm(min), to_glm(max)};
}

// Replaces the static object with a rigid body at the same pose. Returns 0 for an unknown
// collider, a mass that is not positive (NaN included), a trigger, a collider that already has a
// body, or a height field, whose surface Bullet does not support as a moving shape.
body_id physics_world::add_body(collider_id collider, float mass) {
  auto& s = *state_;
  auto* record = s.find(collider);
  if (record == nullptr || !(mass > 0.0f) || record->trigger || record->body != 0 ||
      record->kind == shape_kind::height_field)
    return 0;
  btVector3 inertia(0.0f, 0.0f, 0.0f);
  record->shape->calculateLocalInertia(mass, inertia);
  // There is no motion state, so the body's own world transform is the single source of its pose.
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, record->shape.get(), inertia);
  info.m_startWorldTransform = record->object->getWorldTransform();
  auto body = std::make_unique<btRigidBody>(info);
  body->setSleepingThresholds(detail::sleep_linear_speed, detail::sleep_angular_speed);
  if (record->kind == shape_kind::sphere || record->kind == shape_kind::capsule) {
    body->setRollingFriction(detail::round_rolling_friction);
    body->setSpinningFriction(detail::round_rolling_friction);
  }
  // A body moving more than its own thickness in one substep is swept instead of stepped, so
  // thrown or fast objects do not tunnel through thin walls.
  const btVector3& size = record->size;
  // For a box with half extents (0.5, 0.1, 0.5) this is 0.1. Sweeping then starts above 0.1 per
  // substep, or 6 m/s at 60 substeps a second, using a sphere of radius 0.09 that fits inside the
  // box.
  const float thinnest = record->kind == shape_kind::box ? std::min({size.x(), size.y(), size.z()}) : size.x();
  body->setCcdMotionThreshold(thinnest);
  body->setCcdSweptSphereRadius(0.9f * thinnest);
  detail::tag(*body, *record);

  // The order matters: the old object leaves while `body` is still 0, so it is removed as a plain
  // object. Once the id is set, insert_object adds the new one as a rigid body.
  if (record->enabled) s.remove_object(*record);
  record->object = std::move(body);
  record->body = s.next_body++;
  if (record->enabled) s.insert_object(*record);
  s.bodies.emplace(record->body, collider);
  return record->body;
}

// Turns the body back into a static collider where it stands. It leaves the world while its id is
// still set, so it is removed as a rigid body, and the pose is copied before the old object is
// freed.
void physics_world::remove_body(body_id body) {
  auto& s = *state_;
  auto* record = s.find_body(body);
  if (record == nullptr) return;
  if (record->enabled) s.remove_object(*record);
  auto object = detail::make_static_object(*record, record->object->getWorldTransform());
  detail::tag(*object, *record);
  record->object = std::move(object);
  record->body = 0;
  s.bodies.erase(body);
  if (record->enabled) {
    s.insert_object(*record);
    // Bodies leaning on this one must react to it becoming immovable. With the id already erased,
    // this does nothing if it was the last body.
    s.wake_bodies_near(*record);
  }
}

collider_id physics_world::body_collider(body_id body) const {
  const auto* record = state_->find_body(body);
  return record != nullptr ? record->id : 0;
}

void physics_world::set_gravity_enabled(body_id body, bool enabled) {
  auto* record = state_->find_body(body);
  if (record == nullptr) return;
  btRigidBody& rigid = *record->rigid_body();
  // The flag stops the world from restoring gravity when the body is re-added.
  if (enabled) {
    rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    // The body stores its own gravity, so clearing the flag alone would not bring it back.
    // Likewise, the other branch has to zero it as well as set the flag.
    rigid.setGravity(state_->world.getGravity());
    rigid.setSleepingThresholds(detail::sleep_linear_speed, detail::sleep_angular_speed);
  } else {
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    rigid.setSleepingThresholds(detail::weightless_sleep_speed, detail::weightless_sleep_speed);
  }
  // A sleeping body would ignore the change until something else woke it.
  rigid.activate(true);
}

void physics_world::set_velocity(body_id body, glm::vec3 velocity) {
  auto* record = state_->find_body(body);
  if (record == nullptr) return;
  record->rigid_body()->setLinearVelocity(to_bt(velocity));
  // Bullet does not move sleeping bodies, so without this the new velocity would have no effect.
  record->rigid_body()->activate(true);
}

glm::vec3 physics_world::velocity(body_id body) const {
  const auto* record = state_->find_body(body);
  return record != nullptr ? to_glm(record->rigid_body()->getLinearVelocity()) : glm::vec3(0.0f);
}

// Acts through the centre of mass, so it adds no spin and changes velocity by impulse divided by
// mass: an impulse of 6 on mass 2 adds 3 m/s.
void physics_world::apply_impulse(body_id body, glm::vec3 impulse) {
  auto* record = state_->find_body(body);
  if (record == nullptr) return;
  record->rigid_body()->applyCentralImpulse(to_bt(impulse));
  record->rigid_body()->activate(true);
}

// The Bullet pose equals the collider's pose here, because the one shape with an offset, the
// height field, cannot have a body.
glm::vec3 physics_world::body_position(body_id body) const {
  const auto* record = state_->find_body(body);
  return record != nullptr ? to_glm(record->object->getWorldTransform().getOrigin()) : glm::vec3(0.0f);
}

glm::quat physics_world::body_rotation(body_id body) const {
  const auto* record = state_->find_body(body);
  return record != nullptr ? to_glm(record->object->getWorldTransform().getRotation())
                           : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// True only once Bullet has put the body to sleep; a body that is merely still but awake does not
// count, and an unknown id gives false.
bool physics_world::is_resting(body_id body) const {
  const auto* record = state_->find_body(body);
  return record != nullptr && record->object->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace engine
