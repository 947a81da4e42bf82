/*
 * Ties an object to a body in the scene's physics world. on_attach creates the body from the
 * object's collider, after_physics copies its pose and velocity back to the object, and on_detach
 * removes it. body_ is 0 whenever no body exists, and each method that reaches the physics world
 * tests it first.
 */
#include "engine/components/rigid_body.h"

#include "engine/scene/collider.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/physics/physics_world.h"

namespace engine {

void rigid_body::describe(class_builder<rigid_body>& b) {
  b.field("mass", &rigid_body::mass)
      .field("use_gravity", &rigid_body::use_gravity)
      .field("velocity", &rigid_body::velocity)
      .field("resting", &rigid_body::resting);
}

std::string rigid_body::validate() const { return mass > 0 ? "" : "mass must be positive"; }

void rigid_body::on_attach() {
  auto* col = owner().get<collider>();
  // The collider must already have its id, which is why colliders attach first. On failure body_
  // stays 0 and the component is never added as a service.
  if (!col || col->id() == 0 || col->trigger || mass <= 0) {
    owner_scene().owning_world().log.warn("rigid_body on \"" + owner().path() + "\" needs a solid collider on the same object");
    return;
  }
  physics_world& p = owner_scene().physics();
  body_ = p.add_body(col->id(), mass);
  p.set_gravity_enabled(body_, use_gravity);
  p.set_velocity(body_, velocity);
  owner_scene().add_service(*this);
}

void rigid_body::on_detach() {
  if (body_ == 0) return;
  owner_scene().remove_service(*this);
  owner_scene().physics().remove_body(body_);
  body_ = 0;
}

void rigid_body::after_physics() {
  if (body_ == 0) return;
  const physics_world& p = owner_scene().physics();
  object& o = owner();
  auto* col = o.get<collider>();
  // The body moves the collider's centre; the object sits that offset away from it.
  const quat r = p.body_rotation(body_);
  // With centre (0,1,0), scale 2 and no rotation the offset is (0,2,0), so a body at height 5 puts
  // the object at height 3.
  const vec3 offset = col ? r * (col->center * o.lossy_scale()) : vec3(0.0f);
  o.set_position(p.body_position(body_) - offset);
  o.set_rotation(r);
  // Sending this pose back would wake the body every frame; it would never come to rest.
  if (col) col->pose_came_from_physics();
  velocity = p.velocity(body_);
  resting = p.is_resting(body_);
}

// Without a body the impulse is dropped, whereas set_velocity and set_use_gravity keep their value
// in the field for a later on_attach.
void rigid_body::add_impulse(vec3 impulse) {
  if (body_ != 0) owner_scene().physics().apply_impulse(body_, impulse);
}

void rigid_body::set_velocity(vec3 v) {
  velocity = v;
  if (body_ != 0) owner_scene().physics().set_velocity(body_, v);
}

void rigid_body::set_use_gravity(bool on) {
  use_gravity = on;
  if (body_ != 0) owner_scene().physics().set_gravity_enabled(body_, on);
}

}  // namespace engine
