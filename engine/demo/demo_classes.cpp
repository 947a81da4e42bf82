/*
 * Two demo components and their registration. The walker sends its agent off in setup, then checks
 * in each step whether the current leg is over and starts the next one, wrapping at the route's
 * end; the counter records contacts.
 */
#include "engine/demo/demo_classes.h"

#include "engine/components/nav_agent.h"
#include "engine/core/object.h"

namespace engine {

void demo_walker::describe(class_builder<demo_walker>& b) {
  b.field("route", &demo_walker::route)
      .field("next_point", &demo_walker::next_point)
      .field("points_reached", &demo_walker::points_reached)
      .field("arrive_distance", &demo_walker::arrive_distance);
}

void demo_walker::setup() {
  if (auto* agent = owner().get<nav_agent>(); agent && !route.empty()) agent->set_destination(route[0]);
}

void demo_walker::step() {
  auto* agent = owner().get<nav_agent>();
  if (!agent || route.empty()) return;
  // The modulo keeps a described next_point in range: 5 on a four-point route reads point 1.
  const vec3 goal = route[static_cast<std::size_t>(next_point) % route.size()];
  const vec3 d = owner().position() - goal;
  // Height is ignored. A missing path also ends the leg, so an unreachable point is counted and
  // passed instead of holding the walker.
  if (glm::length(vec2(d.x, d.z)) > arrive_distance && agent->has_path()) return;
  ++points_reached;
  next_point = (next_point + 1) % static_cast<int>(route.size());
  agent->set_destination(route[static_cast<std::size_t>(next_point)]);
}

void demo_trigger_counter::describe(class_builder<demo_trigger_counter>& b) {
  b.field("entered", &demo_trigger_counter::entered).field("last_entered", &demo_trigger_counter::last_entered);
}

void demo_trigger_counter::on_contact(object& other) {
  ++entered;
  last_entered = other.path();
}

void register_demo_classes(class_registry& registry) {
  registry.add<demo_walker>("demo_walker");
  registry.add<demo_trigger_counter>("demo_trigger_counter");
}

}  // namespace engine
