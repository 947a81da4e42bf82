#pragma once
// A scene: the objects of one level or menu in creation order, and the services they share
// (physics, navigation). Objects are destroyed at the end of the frame.
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/outdoor_look.h"

namespace engine {

class world;
class physics_world;
class nav_mesh;
class nav_agents;
class collider;

/// One collider met by a ray.
struct scene_hit {
  collider* hit_collider = nullptr;
  object* hit_object = nullptr;  // the collider's object (its tag is the collider's tag)
  vec3 point{0.0f};
  vec3 normal{0.0f};
  float distance = 0.0f;
};

class scene final : public object_host {
 public:
  scene(engine::world& w, std::string name);
  scene(const scene&) = delete;
  scene& operator=(const scene&) = delete;
  ~scene();

  const std::string& name() const { return name_; }
  engine::world& owning_world() const { return *world_; }
  /// A number no other scene of this process has had: object ids restart with every scene, so
  /// anything that keeps state by object id must also know which scene it belongs to.
  std::uint64_t serial() const { return serial_; }

  /// A new empty object (under `parent`, or at the root).
  object& create(std::string name, object* parent = nullptr);
  /// Marks the object and its children destroyed; they leave at the end of the frame.
  void destroy(object& o);
  /// A deep copy of `original` and its children under `parent`; references inside the copied tree
  /// point into the copy. Its components are set up before the next frame step.
  object& instantiate(const object& original, object* parent = nullptr);

  /// The first object with that name in creation order, shown or hidden; nullptr if none.
  object* find(std::string_view name) const;
  /// The object at "a/b/c" from the root; nullptr if none.
  object* find_path(std::string_view path) const;
  /// Every shown object with that tag, in creation order.
  std::vector<object*> find_by_tag(std::string_view tag) const;
  /// The first shown object with that tag, or nullptr.
  object* find_first_by_tag(std::string_view tag) const;
  /// Says once when a tag asked for is carried by no object and declared by no one.
  void check_tag(std::string_view tag) const;
  /// Every live object in creation order.
  const std::vector<std::shared_ptr<object>>& objects() const { return objects_; }

  /// The first component of the named class in the scene (in creation order), or nullptr.
  component* find_component_of_class(std::string_view class_name) const;
  template <class T>
  T* find_component() const {
    for (const auto& o : objects_)
      if (!o->destroyed())
        if (auto* c = o->get<T>()) return c;
    return nullptr;
  }

  /// Every enabled, solid collider on the ray, nearest first.
  void ray_all(vec3 origin, vec3 direction, float max_distance, std::vector<scene_hit>& out) const;
  /// The nearest enabled, solid collider on the ray.
  std::optional<scene_hit> ray_first(vec3 origin, vec3 direction, float max_distance) const;

  /// The outdoors as the latest environment set up in this scene made it; none until one is.
  const std::optional<outdoor_look>& look() const { return look_; }
  void set_look(const outdoor_look& l) { look_ = l; }

  physics_world& physics() const { return *physics_; }
  nav_mesh& navigation() const { return *nav_mesh_; }
  nav_agents& agents() const { return *agents_; }
  /// Makes the navigation mesh from the height fields and static solid colliders now in the scene:
  /// read from content/navigation/<scene>.nav when that was built for exactly this geometry,
  /// built here otherwise (a stale or damaged file says so in the log).
  void build_navigation();
  /// build_navigation's first half, which touches nothing outside the scene and so may run before
  /// the scene is shown: the mesh is read or built; what went wrong is kept.
  void load_navigation();
  /// Its second half, on the main thread: the log hears what went wrong, agents walk the new mesh.
  void start_navigation();
  /// Where the mesh came from, and the key of the geometry it was made for (0 with no ground).
  enum class navigation_source { none, built, baked };
  navigation_source navigation_origin() const { return nav_origin_; }
  std::uint64_t navigation_key() const { return nav_key_; }
  /// The file a mesh built ahead for this scene lives in.
  std::string navigation_bake_path() const;

  // Frame phases, run by the world in its fixed order.
  void setup_pending();
  void step_components();
  void draw_labels(class label_sink& sink);
  void step_services(float dt);
  void sweep_destroyed();

  // Hooks used by objects and engine components.
  scene& host_scene() override { return *this; }
  engine::world& host_world() override { return *world_; }
  void on_component_added(component& c) override;
  void warn_once(const std::string& line) override;
  /// Runs on_attach for components that have not been attached yet (colliders first); with
  /// `up_to`, only for those whose attach_order() is no later, the rest waiting in their order.
  void attach_pending(int up_to = std::numeric_limits<int>::max());
  /// Removes at once objects just made and not yet attached (a scene document that failed half
  /// way); what else waits for the end-of-frame sweep is left to it.
  void take_back(const std::vector<object*>& made);
  /// Engine components that step after the game's components (animators, agents, bodies).
  void add_service(component& c);
  void remove_service(component& c);
  void add_collider(collider& c);
  void remove_collider(collider& c);

 private:
  engine::world* world_;
  std::string name_;
  std::uint64_t serial_;
  std::uint64_t next_id_ = 1;
  std::vector<std::shared_ptr<object>> objects_;
  std::vector<component*> step_order_;  // every component, in creation order
  std::vector<component*> pending_setup_;
  std::vector<component*> pending_attach_;
  std::vector<component*> services_;
  std::vector<component*> services_scratch_;
  std::vector<collider*> colliders_;
  bool any_destroyed_ = false;
  std::optional<outdoor_look> look_;
  std::unique_ptr<physics_world> physics_;
  std::unique_ptr<nav_mesh> nav_mesh_;
  std::unique_ptr<nav_agents> agents_;
  navigation_source nav_origin_ = navigation_source::none;
  std::uint64_t nav_key_ = 0;
  bool nav_loaded_ = false;
  std::vector<std::string> nav_warnings_;  // from load_navigation, for start_navigation to log
  mutable std::vector<struct ray_hit> ray_scratch_;
};

}  // namespace engine
