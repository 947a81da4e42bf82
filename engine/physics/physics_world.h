#pragma once

// The engine's physics interface: colliders, ray queries, rigid bodies and triggers.
// Bullet stays behind the pimpl so game code sees only glm and our own types.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

namespace detail {
struct physics_state;
}

/// Handle of a collider; 0 means none. Ids are never reused within one world.
using collider_id = std::uint32_t;
/// Handle of a rigid body; 0 means none. Ids are never reused within one world.
using body_id = std::uint32_t;

enum class shape_kind { sphere, capsule, box, height_field };

/// Geometry of a collider. Only the fields of the chosen kind are read.
struct shape_desc {
  shape_kind kind = shape_kind::box;
  float radius = 0.5f;           // sphere, capsule
  float height = 2.0f;           // capsule: total height along local y, caps included
  glm::vec3 half_extents{0.5f};  // box
  // Height field: rows x columns samples, row-major (row = z index, column = x index), spaced
  // cell_size apart. The (0,0) sample sits at the collider's position and the heights are y
  // offsets from it, so a sample's world y is position.y + height. Each cell is two triangles
  // split along the diagonal from sample (column + 1, row) to (column, row + 1). Rays exactly
  // on the last column or row line may miss. Rays hit the surface from below as well.
  int columns = 0;
  int rows = 0;
  float cell_size = 1.0f;
  std::vector<float> heights;
};

/// One ray intersection. `normal` is unit length and faces the side the ray came from.
struct ray_hit {
  collider_id collider = 0;
  glm::vec3 point{0.0f};
  glm::vec3 normal{0.0f};
  float distance = 0.0f;
};

/// A (trigger collider, other collider) pair.
using trigger_pair = std::pair<collider_id, collider_id>;

/// A physics scene. Not thread safe; every call is deterministic (same calls, same results).
/// Calls with an unknown or removed id do nothing and getters then return neutral values.
class physics_world {
 public:
  /// Creates an empty world with gravity -9.81 along y.
  physics_world();
  ~physics_world();
  physics_world(const physics_world&) = delete;
  physics_world& operator=(const physics_world&) = delete;
  /// Moves the whole scene; the source is left empty and must not be used.
  physics_world(physics_world&&) noexcept;
  /// Moves the whole scene; the source is left empty and must not be used.
  physics_world& operator=(physics_world&&) noexcept;

  /// Adds a static collider. Triggers never block anything; they only report entries.
  /// Throws std::invalid_argument for a malformed shape (non-positive sizes, wrong height count).
  collider_id add_collider(const shape_desc& shape, glm::vec3 position,
                           glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                           bool is_trigger = false, std::uint64_t user_data = 0);
  /// Removes a collider and the body attached to it, if any.
  void remove_collider(collider_id collider);
  /// Moves a collider (teleports its body, if it has one). Cheap enough to call every frame.
  void set_collider_pose(collider_id collider, glm::vec3 position, glm::quat rotation);
  /// Disabled colliders are invisible to rays, triggers and bodies; a disabled body is frozen.
  void set_collider_enabled(collider_id collider, bool enabled);
  /// Whether the collider exists and is enabled.
  bool is_enabled(collider_id collider) const;
  /// The value given to add_collider.
  std::uint64_t user_data(collider_id collider) const;
  /// Whether the collider was added as a trigger.
  bool is_trigger(collider_id collider) const;
  /// Axis-aligned world-space box (min, max) containing the collider, e.g. to aim at its centre.
  std::pair<glm::vec3, glm::vec3> world_bounds(collider_id collider) const;

  /// First enabled non-trigger collider along the ray within max_distance (direction need
  /// not be normalised). A sphere, capsule or box containing the origin is not reported, so a
  /// ray cast from inside the shooter's own collider passes out of it.
  std::optional<ray_hit> ray_first(glm::vec3 origin, glm::vec3 direction,
                                   float max_distance) const;
  /// Every enabled non-trigger collider crossed by the ray, one hit (its nearest entry) per
  /// collider, sorted by distance then collider id. Clears and fills `out`; reusing the same
  /// vector avoids allocation once it has grown.
  void ray_all(glm::vec3 origin, glm::vec3 direction, float max_distance,
               std::vector<ray_hit>& out) const;

  /// Attaches a dynamic rigid body to a collider, which from then on moves with the body.
  /// Returns 0 if mass <= 0 or the collider is unknown, a trigger, a height field or already
  /// has a body. Bodies collide with every enabled non-trigger collider and sleep once settled.
  body_id add_body(collider_id collider, float mass);
  /// Detaches and deletes a body; its collider stays, static, where the body was.
  void remove_body(body_id body);
  /// The body's collider, or 0.
  collider_id body_collider(body_id body) const;
  /// Turns world gravity on or off for one body.
  void set_gravity_enabled(body_id body, bool enabled);
  /// Sets the linear velocity and wakes the body.
  void set_velocity(body_id body, glm::vec3 velocity);
  /// Linear velocity of the body.
  glm::vec3 velocity(body_id body) const;
  /// Applies an impulse at the centre of mass and wakes the body.
  void apply_impulse(body_id body, glm::vec3 impulse);
  /// World position of the body's centre.
  glm::vec3 body_position(body_id body) const;
  /// World rotation of the body.
  glm::quat body_rotation(body_id body) const;
  /// Whether the body has come to rest and been put to sleep (any push wakes it).
  bool is_resting(body_id body) const;

  /// Advances bodies by dt in fixed 1/60 s substeps (leftover time carries over; beyond 8
  /// substeps in one call the rest is dropped), then finds trigger entries.
  void step(float dt);
  /// Pairs that started overlapping during the last step, sorted. A pair fires once per entry
  /// and again only after it separated by more than 1 cm (or was disabled) and touches again.
  /// Any enabled non-trigger collider counts, static or not; other triggers do not.
  const std::vector<trigger_pair>& trigger_entries() const;

 private:
  std::unique_ptr<detail::physics_state> state_;
};

}  // namespace engine
