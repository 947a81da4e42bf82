#pragma once
// A collider: a shape the physics queries see, a trigger volume, or terrain. Static colliders are
// obstacles for navigation; colliders of moving objects follow their object every frame.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

struct nav_geometry;
struct shape_desc;

/// Colliders attach before every other component (which may look for them), and alone attach while
/// their scene is still being made beside the one in play.
inline constexpr int collider_attach_order = 0;

class collider : public component_of<collider> {
 public:
  static void describe(class_builder<collider>& b);

  std::string shape = "box";  // "box", "sphere", "capsule", "height_field"
  vec3 center{0.0f};          // offset in the object's space
  vec3 size{1.0f};            // box: full size
  float radius = 0.5f;        // sphere, capsule
  float height = 2.0f;        // capsule: total height along the object's y
  bool trigger = false;
  /// Moves with its object (or a parent) after the scene has loaded; not a navigation obstacle.
  bool dynamic = false;
  /// Static solid colliders block navigation unless this is off (e.g. a low kerb agents step over).
  bool nav_obstacle = true;
  // Height field: rows x columns samples, row-major (row = z), spacing cell_size, sample (0, 0) at the
  // object's position; heights are added to the object's y.
  int columns = 0;
  int rows = 0;
  float cell_size = 1.0f;
  std::vector<float> heights;

  std::string validate() const override;
  void on_attach() override;
  void on_detach() override;
  int attach_order() const override { return collider_attach_order; }

  /// The collider's id in the scene's physics world (0 before attach).
  std::uint32_t id() const { return id_; }
  /// Follows the object if it moved, and mirrors enabled/shown into the physics world.
  void sync_pose();
  /// The physics world moved this collider (a body) and the object followed: nothing to send back.
  void pose_came_from_physics() { synced_serial_ = owner().world_serial(); }
  /// Adds this collider to the navigation geometry (walkable terrain, or a static obstacle).
  void add_to_navigation(nav_geometry& geometry) const;
  /// World-space bounds.
  std::pair<vec3, vec3> world_bounds() const;
  /// Height of a height field at world (x, z), bilinear; NaN outside it or for other shapes.
  float terrain_height(float x, float z) const;

 private:
  vec3 world_center() const;
  /// The shape at the object's world scale, as the physics world gets it.
  shape_desc world_shape() const;
  /// "" or which field gives a world-scale size that is not finite, positive and sane.
  std::string world_shape_problem() const;
  std::uint32_t id_ = 0;
  std::uint64_t synced_serial_ = 0;
  bool synced_enabled_ = true;
};

}  // namespace engine
