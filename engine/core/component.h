#pragma once
// The base of every component: the lifecycle calls the engine makes, and access to the owner.
#include <string>

#include "engine/core/class_info.h"

namespace engine {

class object;
class scene;
class world;
class label_sink;

class component {
 public:
  component() = default;
  component(const component&) = delete;
  component& operator=(const component&) = delete;
  virtual ~component() = default;

  /// Once, before the first frame step after the object exists (for scene objects: when the scene has loaded).
  virtual void setup() {}
  /// Once per frame while the object is active in the hierarchy and the component is enabled.
  virtual void step() {}
  /// Immediate-mode labels, once per frame after every step.
  virtual void draw_labels(label_sink&) { draws_no_labels_ = true; }
  /// A trigger volume on this object was entered by `other`'s collider, or this object entered one.
  virtual void on_contact(object& /*other*/) {}
  /// Engine components hook into the scene's services here (colliders, agents); game components don't.
  virtual void on_attach() {}
  virtual void on_detach() {}
  /// Lower attaches first: colliders before the bodies and agents that use them.
  virtual int attach_order() const { return 1; }
  /// Checks the field values after the scene data was written; "" or what is wrong with them.
  virtual std::string validate() const { return ""; }
  /// Engine services step after every component step: animation, agents, bodies.
  virtual void service_step(float /*dt*/) {}
  virtual void after_agents() {}
  virtual void after_physics() {}
  virtual void on_navigation_rebuilt() {}

  virtual const class_info& info() const = 0;

  object& owner() const { return *owner_; }
  scene& owner_scene() const;
  engine::world& world() const;
  bool is_set_up() const { return set_up_; }

  bool enabled = true;

 private:
  friend class object;
  friend class scene;
  object* owner_ = nullptr;
  bool set_up_ = false;
  // Set by the base draw_labels: a class that does not override it is skipped by later label passes.
  bool draws_no_labels_ = false;
};

/// Base for concrete component classes: gives each class the one class_info the registry fills.
template <class T>
class component_of : public component {
 public:
  static class_info& static_info() {
    static class_info info;
    return info;
  }
  const class_info& info() const override { return static_info(); }
};

}  // namespace engine
