#pragma once
// A navigation agent: walks its object over the scene's navigation mesh toward a destination.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class nav_agent : public component_of<nav_agent> {
 public:
  static void describe(class_builder<nav_agent>& b);

  /// Units per second.
  float speed = 3.5f;
  /// When on, the agent turns its object to face where it walks; off leaves rotation to game code.
  bool update_rotation = true;
  /// Where it is going (read it; set it with set_destination).
  vec3 destination{0.0f};
  bool has_destination = false;
  /// Current velocity, written by the engine every frame.
  vec3 velocity{0.0f};

  /// Plans a path to `p` and starts walking.
  void set_destination(vec3 p);
  /// Forgets the destination and stands.
  void stop();
  /// Distance left along the path (0 when there is none).
  float remaining_distance() const;
  bool has_path() const;

  void on_attach() override;
  void on_detach() override;
  void service_step(float dt) override;
  void after_agents() override;
  void on_navigation_rebuilt() override;

 private:
  int handle_ = -1;
  vec3 written_{0.0f};
  bool applied_enabled_ = true;
  float applied_speed_ = -1.0f;
};

}  // namespace engine
