#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace engine {

class nav_mesh;

/// Moves agents along paths on a nav_mesh, at their own speed, around static obstacles.
/// Agents do not avoid each other. Stepping is deterministic: the same calls give bit-identical
/// results. Rebuilding the mesh re-snaps every agent and re-plans its destination on the next call.
/// Unknown handles are ignored by setters and read as zero / false.
class nav_agents {
 public:
  /// The mesh must outlive this object and stay at its address (it may be rebuilt in place).
  explicit nav_agents(const nav_mesh& mesh);
  ~nav_agents();
  nav_agents(nav_agents&&) noexcept;
  nav_agents& operator=(nav_agents&&) noexcept;
  nav_agents(const nav_agents&) = delete;
  nav_agents& operator=(const nav_agents&) = delete;

  /// Adds an agent at position, snapped onto the mesh when the mesh is near; returns its handle.
  /// Handles are never reused.
  int add(glm::vec3 position);

  /// Removes an agent; unknown handles are ignored.
  void remove(int handle);

  /// True if the handle names a live agent.
  [[nodiscard]] bool contains(int handle) const;

  /// Number of live agents.
  [[nodiscard]] int size() const;

  /// A disabled agent does not move but keeps its destination and path.
  void set_enabled(int handle, bool enabled);

  /// Whether the agent is enabled (agents start enabled).
  [[nodiscard]] bool enabled(int handle) const;

  /// Sets the walking speed in units per second along the path (default 3.5; negative = 0).
  void set_speed(int handle, float units_per_second);

  /// Plans a path to the destination snapped onto the mesh, replacing any current path.
  /// An unreachable destination leaves the agent standing with no path; arriving forgets it.
  void set_destination(int handle, glm::vec3 destination);

  /// Forgets the destination and stands still.
  void stop(int handle);

  /// Teleports the agent (snapped onto the mesh) and re-plans towards its destination, if any.
  void warp(int handle, glm::vec3 position);

  /// Current position (on the mesh surface once snapped).
  [[nodiscard]] glm::vec3 position(int handle) const;

  /// Velocity over the last step; zero when arrived, disabled or without a path.
  [[nodiscard]] glm::vec3 velocity(int handle) const;

  /// True while the agent has a path it has not finished walking.
  [[nodiscard]] bool has_path(int handle) const;

  /// Length of the rest of the path (zero without a path).
  [[nodiscard]] float remaining_distance(int handle) const;

  /// Advances every enabled agent with a path by speed * dt along it, in handle order.
  void step(float dt);

 private:
  struct impl;
  std::unique_ptr<impl> impl_;
};

}  // namespace engine
