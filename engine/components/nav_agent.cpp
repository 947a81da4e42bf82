/*
 * Mirrors one object to one agent in the scene's nav_agents, in both directions. service_step
 * pushes changed settings and outside moves to the agent, and after_agents copies the agent's
 * position and velocity back. written_ holds the last position both sides agreed on, which is how
 * a move by game code is told from the agent's own walking. A negative handle_ means there is no
 * agent, and calls then touch only the fields.
 */
#include "engine/components/nav_agent.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/navigation/nav_agents.h"

namespace engine {

void nav_agent::describe(class_builder<nav_agent>& b) {
  b.field("speed", &nav_agent::speed)
      .field("update_rotation", &nav_agent::update_rotation)
      .field("destination", &nav_agent::destination)
      .field("has_destination", &nav_agent::has_destination)
      .field("velocity", &nav_agent::velocity);
}

void nav_agent::on_attach() {
  owner_scene().add_service(*this);
  on_navigation_rebuilt();
}

void nav_agent::on_navigation_rebuilt() {
  nav_agents& agents = owner_scene().agents();
  handle_ = agents.add(owner().position());
  written_ = agents.position(handle_);
  // No valid speed equals -1, so the next service_step sends the speed to the new agent.
  applied_speed_ = -1.0f;
  if (has_destination) agents.set_destination(handle_, destination);
}

void nav_agent::on_detach() {
  owner_scene().remove_service(*this);
  if (handle_ >= 0) owner_scene().agents().remove(handle_);
  handle_ = -1;
}

void nav_agent::set_destination(vec3 p) {
  destination = p;
  has_destination = true;
  if (handle_ >= 0) owner_scene().agents().set_destination(handle_, p);
}

void nav_agent::stop() {
  has_destination = false;
  if (handle_ >= 0) owner_scene().agents().stop(handle_);
}

float nav_agent::remaining_distance() const {
  return handle_ >= 0 ? owner_scene().agents().remaining_distance(handle_) : 0.0f;
}

bool nav_agent::has_path() const { return handle_ >= 0 && owner_scene().agents().has_path(handle_); }

void nav_agent::service_step(float) {
  if (handle_ < 0) return;
  nav_agents& agents = owner_scene().agents();
  const bool on = enabled && owner().active();
  if (on != applied_enabled_) {
    agents.set_enabled(handle_, on);
    applied_enabled_ = on;
  }
  if (speed != applied_speed_) {
    agents.set_speed(handle_, speed);
    applied_speed_ = speed;
  }
  // Game code moved the object itself: the agent follows.
  const vec3 p = owner().position();
  // The small tolerance ignores rounding. After a warp the destination is given again, so the path
  // starts from the new place.
  if (glm::length(p - written_) > 1e-4f) {
    agents.warp(handle_, p);
    written_ = agents.position(handle_);
    if (has_destination) agents.set_destination(handle_, destination);
  }
}

void nav_agent::after_agents() {
  if (handle_ < 0) return;
  nav_agents& agents = owner_scene().agents();
  velocity = agents.velocity(handle_);
  // While the agent is switched off the object keeps its own position, though velocity is still
  // refreshed.
  if (!applied_enabled_) return;
  const vec3 p = agents.position(handle_);
  owner().set_position(p);
  // Read back from the object, so a difference made by storing the position is not taken for a
  // move.
  written_ = owner().position();
  const vec3 flat(velocity.x, 0.0f, velocity.z);
  if (update_rotation && glm::length(flat) > 1e-4f) owner().set_rotation(look_rotation(flat));
}

}  // namespace engine
