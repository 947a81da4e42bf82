#pragma once
// A simple body: gravity, velocity and impulses, resting on terrain and static colliders.
// Needs a collider on the same object.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class rigid_body : public component_of<rigid_body> {
 public:
  static void describe(class_builder<rigid_body>& b);

  float mass = 1.0f;
  bool use_gravity = true;
  /// Current velocity; writing it in scene data gives the starting velocity.
  vec3 velocity{0.0f};
  /// Set by the engine when the body has come to rest.
  bool resting = false;

  std::string validate() const override;
  void on_attach() override;
  void on_detach() override;
  void after_physics() override;

  /// Adds an impulse (mass times change of velocity).
  void add_impulse(vec3 impulse);
  /// Replaces the velocity.
  void set_velocity(vec3 v);
  void set_use_gravity(bool on);

 private:
  std::uint32_t body_ = 0;
};

}  // namespace engine
