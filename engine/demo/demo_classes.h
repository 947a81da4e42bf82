#pragma once
// Small components of the demo scene that show the engine's pieces working together: a walker that
// patrols a route with its navigation agent, and a trigger that counts what enters it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class demo_walker : public component_of<demo_walker> {
 public:
  static void describe(class_builder<demo_walker>& b);
  std::vector<vec3> route;
  int next_point = 0;
  int points_reached = 0;
  float arrive_distance = 0.3f;
  void setup() override;
  void step() override;
};

class demo_trigger_counter : public component_of<demo_trigger_counter> {
 public:
  static void describe(class_builder<demo_trigger_counter>& b);
  int entered = 0;
  std::string last_entered;
  void on_contact(object& other) override;
};

/// Adds the demo classes to the registry.
void register_demo_classes(class_registry& registry);

}  // namespace engine
