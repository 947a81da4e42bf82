#pragma once
// An object of a scene: name, tag, shown/hidden, parent and children, transform, components.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object_ref.h"

namespace engine {

class scene;
class world;

/// What an object needs of the scene that holds it. The scene is the one kind of host; through this
/// the object model sits below the scene and knows it only by name.
class object_host {
 public:
  virtual scene& host_scene() = 0;
  virtual engine::world& host_world() = 0;
  /// A component was added to one of the host's objects: it waits for its attach and set-up.
  virtual void on_component_added(component& c) = 0;
  /// Says a problem once, in the log of the host's world.
  virtual void warn_once(const std::string& line) = 0;

 protected:
  ~object_host() = default;
};

class object : public std::enable_shared_from_this<object> {
 public:
  object(object_host& host, std::uint64_t id, std::string name);
  object(const object&) = delete;
  object& operator=(const object&) = delete;
  ~object();

  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  void set_name(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void set_tag(std::string t) { tag_ = std::move(t); }
  /// The object's own shown/hidden flag.
  bool active_self() const { return active_; }
  void set_active(bool a) { active_ = a; }
  /// Shown, and so are all its parents.
  bool active() const;
  bool destroyed() const { return destroyed_; }
  scene& owner_scene() const { return *scene_; }
  object_host& host() const { return *host_; }
  /// "parent/child/name" from the scene's root.
  std::string path() const;

  object* parent() const { return parent_; }
  const std::vector<object*>& children() const { return children_; }
  /// The direct child of that name, or nullptr.
  object* child(std::string_view child_name) const;
  /// Moves the object under `new_parent` (nullptr: the root), keeping its world pose if asked.
  void set_parent(object* new_parent, bool keep_world_pose = true);

  // Local transform (relative to the parent).
  vec3 local_position() const { return local_position_; }
  quat local_rotation() const { return local_rotation_; }
  vec3 local_scale() const { return local_scale_; }
  void set_local_position(vec3 p) { local_position_ = p; touch(); }
  void set_local_rotation(quat r) { local_rotation_ = glm::normalize(r); touch(); }
  void set_local_scale(vec3 s) { local_scale_ = s; touch(); }
  vec3 local_euler_angles() const { return quat_to_euler(local_rotation_); }
  void set_local_euler_angles(vec3 degrees) { set_local_rotation(euler_to_quat(degrees)); }

  // World transform.
  vec3 position() const;
  quat rotation() const;
  /// The product of the scales down the hierarchy (exact for unrotated or uniformly scaled parents).
  vec3 lossy_scale() const;
  void set_position(vec3 p);
  void set_rotation(quat r);
  vec3 euler_angles() const { return quat_to_euler(rotation()); }
  void set_euler_angles(vec3 degrees) { set_rotation(euler_to_quat(degrees)); }
  vec3 forward() const { return rotation() * world_forward; }
  vec3 right() const { return rotation() * world_right; }
  vec3 up() const { return rotation() * world_up; }
  /// Local-to-world matrix.
  glm::mat4 world_matrix() const;
  /// Changes whenever this object's or a parent's transform changes, so a reader can tell if it moved.
  std::uint64_t world_serial() const;

  // Components.
  /// Adds a component of type T (set up before the next frame step).
  template <class T>
  T& add() {
    auto c = std::make_unique<T>();
    T& ref = *c;
    add_component(std::move(c));
    return ref;
  }
  void add_component(std::unique_ptr<component> c);
  /// The first component of type T (or derived from it), or nullptr.
  template <class T>
  T* get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  /// The first component of T on this object or any descendant, depth first.
  template <class T>
  T* get_in_children() const {
    if (auto* t = get<T>()) return t;
    for (object* ch : children_)
      if (auto* t = ch->get_in_children<T>()) return t;
    return nullptr;
  }
  /// The first component of the named class, or nullptr.
  component* get(std::string_view class_name) const;
  const std::vector<std::unique_ptr<component>>& components() const { return components_; }

 private:
  friend class scene;
  friend class component;
  void touch();
  object_host* host_;
  scene* scene_;
  engine::world* world_;
  std::uint64_t id_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool destroyed_ = false;
  object* parent_ = nullptr;
  std::vector<object*> children_;
  vec3 local_position_{0.0f};
  quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  vec3 local_scale_{1.0f};
  std::uint64_t transform_serial_ = 0;
  std::vector<std::unique_ptr<component>> components_;
};

template <class T>
comp_ref<T>::comp_ref(T* c) : owner_(c ? &c->owner() : nullptr), ptr_(c) {}

}  // namespace engine
