#pragma once
// What the walking characters share: turning toward a point, driving the navigation agent, showing a
// marker and feeding its emitter, setting animation parameters. Every helper takes the missing piece
// (no agent, no animator, an empty reference) as "nothing to do".
#include <string>

#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {
class animator;
class nav_agent;
class object;
}  // namespace engine

namespace game::character_motion {

/// Turns `self` a `factor` of the remaining angle toward `point`; `upright` keeps only the heading.
void turn_toward(engine::object& self, engine::vec3 point, float factor, bool upright);
/// Faces `point` at once; `upright` keeps only the heading.
void face(engine::object& self, engine::vec3 point, bool upright);
/// Agent on at `speed`, heading for `point` (a path is planned again only when the point moved).
void walk(engine::nav_agent* agent, float speed, engine::vec3 point);
/// Agent on or off.
void agent_on(engine::nav_agent* agent, bool on);
/// The agent's speed setting, leaving the rest alone.
void agent_speed(engine::nav_agent* agent, float speed);
/// Shows or hides the object.
void show(const engine::obj_ref& o, bool on);
/// Shows the marker and keeps its emitter running at `rate` particles a second.
void show_marker(const engine::obj_ref& marker, float rate);
/// Shows the marker and keeps its emitter running at the rate it has.
void show_marker(const engine::obj_ref& marker);
/// Straight-line distance from the object to the point.
float distance(const engine::object& self, engine::vec3 point);
void set_int(engine::animator* a, const std::string& name, int value);
void set_float(engine::animator* a, const std::string& name, float value);

}  // namespace game::character_motion
