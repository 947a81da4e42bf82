#pragma once

#include "engine/navigation/nav_geometry.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Agent size and voxel resolution a navigation mesh is built for (world units and degrees).
struct nav_settings {
  float cell_size = 0.3f;    // horizontal voxel size; smaller = more accurate and slower
  float cell_height = 0.2f;  // vertical voxel size
  float agent_radius = 0.4f;
  float agent_height = 1.8f;
  float agent_max_climb = 0.5f;  // highest step an agent walks up or down
  float agent_max_slope_degrees = 45.0f;
  // How far from a query point the mesh is searched when snapping it onto the mesh. The vertical
  // half must exceed two cell heights plus the rise of the max slope over a cell or so.
  glm::vec3 snap_half_extents{2.0f, 4.0f, 2.0f};
  // Threads building tiles in parallel (0 = one per core); the result does not depend on it.
  int build_threads = 0;
};

/// A walkable surface built from triangle geometry, answering point and path queries.
/// Queries reuse internal scratch memory, so one mesh must not be queried from two threads at once.
class nav_mesh {
 public:
  nav_mesh();
  ~nav_mesh();
  nav_mesh(nav_mesh&&) noexcept;
  nav_mesh& operator=(nav_mesh&&) noexcept;
  nav_mesh(const nav_mesh&) = delete;
  nav_mesh& operator=(const nav_mesh&) = delete;

  /// Builds the mesh, replacing any previous one; false with a one-line reason in *error
  /// (if given) on failure, leaving the mesh empty.
  bool build(const nav_geometry& geometry, const nav_settings& settings, std::string* error);

  /// The mesh as bytes that load() turns back into the same mesh, answer for answer; empty when
  /// there is no mesh. The bytes are this machine's own layout, for content built on it.
  [[nodiscard]] std::vector<std::uint8_t> save() const;

  /// Replaces the mesh with one that save() wrote; false with a one-line reason in *error (if
  /// given) when the bytes are damaged, leaving the mesh empty.
  bool load(const std::vector<std::uint8_t>& bytes, const nav_settings& settings, std::string* error);

  /// True when no mesh has been built (or the last build failed).
  [[nodiscard]] bool empty() const;

  /// The settings of the last successful build.
  [[nodiscard]] const nav_settings& settings() const;

  /// Number of polygons in the mesh.
  [[nodiscard]] int polygon_count() const;

  /// Counts build calls, so users holding positions on the mesh can tell it was replaced.
  [[nodiscard]] std::uint64_t generation() const;

  /// Nearest point on the mesh within the snap box around p (nullopt if none).
  [[nodiscard]] std::optional<glm::vec3> nearest_point(glm::vec3 p) const;

  /// Straight path corners from start to goal, both snapped onto the mesh, first corner = start,
  /// last = goal. False (corners cleared) if either end is off the mesh or the goal is unreachable.
  bool find_path(glm::vec3 start, glm::vec3 goal, std::vector<glm::vec3>& corners) const;

  // Detour state; complete only inside engine/navigation.
  struct impl;

 private:
  friend class nav_agents;
  /// Takes a freshly made mesh, or the reason none was made.
  bool adopt(std::unique_ptr<impl> made, std::string& reason, const nav_settings& settings, std::string* error);
  std::unique_ptr<impl> impl_;
  nav_settings settings_;
  std::uint64_t generation_ = 0;
};

}  // namespace engine
