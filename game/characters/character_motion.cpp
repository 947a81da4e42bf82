/*
 * Stateless helpers that turn an object, steer its navigation agent, show markers and set animator
 * parameters. They can be called every frame: planning a path and starting an emitter are skipped
 * when already done.
 */
#include "game/characters/character_motion.h"

#include <glm/geometric.hpp>

#include "engine/components/animator.h"
#include "engine/components/nav_agent.h"
#include "engine/components/particle_emitter.h"
#include "engine/core/object.h"

namespace game::character_motion {

namespace {

// Standing on the point itself there is no direction to look in: keep the heading rather than snap
// to the world's forward.
constexpr float too_close = 1e-4f;

// Dropping pitch and roll keeps the body upright when the point lies higher or lower.
void keep_heading_only(engine::object& self) {
  const engine::vec3 e = self.local_euler_angles();
  self.set_local_euler_angles({0.0f, e.y, 0.0f});
}

}  // namespace

void turn_toward(engine::object& self, engine::vec3 point, float factor, bool upright) {
  const engine::vec3 d = point - self.position();
  if (glm::length(d) < too_close) return;
  // The share is of the angle still left at each call: with a factor of 0.1, 90 degrees becomes
  // 81, then 72.9, so the turn slows as it closes.
  self.set_local_rotation(engine::slerp(self.local_rotation(), engine::look_rotation(d), factor));
  if (upright) keep_heading_only(self);
}

void face(engine::object& self, engine::vec3 point, bool upright) {
  const engine::vec3 d = point - self.position();
  if (glm::length(d) < too_close) return;
  self.set_local_rotation(engine::look_rotation(d));
  if (upright) keep_heading_only(self);
}

void walk(engine::nav_agent* agent, float speed, engine::vec3 point) {
  if (!agent) return;
  agent->enabled = true;
  agent->speed = speed;
  // Speed is set above on each call, even when the path is kept, so a speed of 0 holds the
  // character in place with its agent still on.
  if (!agent->has_destination || glm::length(agent->destination - point) > 1e-3f) agent->set_destination(point);
}

void agent_on(engine::nav_agent* agent, bool on) {
  if (agent) agent->enabled = on;
}

void agent_speed(engine::nav_agent* agent, float speed) {
  if (agent) agent->speed = speed;
}

void show(const engine::obj_ref& o, bool on) {
  if (engine::object* p = o.get()) p->set_active(on);
}

void show_marker(const engine::obj_ref& marker) {
  engine::object* m = marker.get();
  if (!m) return;
  m->set_active(true);
  if (auto* e = m->get<engine::particle_emitter>())
    if (!e->playing) e->play();
}

void show_marker(const engine::obj_ref& marker, float rate) {
  show_marker(marker);
  // Only the rate is left to set here; the call above has already shown the marker and started its
  // emitter.
  if (engine::object* m = marker.get())
    if (auto* e = m->get<engine::particle_emitter>()) e->emission_rate = rate;
}

float distance(const engine::object& self, engine::vec3 point) { return glm::length(point - self.position()); }

void set_int(engine::animator* a, const std::string& name, int value) {
  if (a) a->set_int(name, value);
}

void set_float(engine::animator* a, const std::string& name, float value) {
  if (a) a->set_float(name, value);
}

}  // namespace game::character_motion
