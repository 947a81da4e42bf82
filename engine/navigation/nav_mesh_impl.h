#pragma once

// Internal to engine/navigation: the Detour objects behind nav_mesh, shared with nav_agents.

#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct detour_mesh_deleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct detour_query_deleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

/// A point on the mesh together with the polygon it lies on.
struct nav_point {
  dtPolyRef poly = 0;
  glm::vec3 position{0.0f};
};

/// A planned route: the polygon corridor and the string-pulled corners through it.
struct nav_route {
  std::vector<dtPolyRef> polygons;
  std::vector<glm::vec3> corners;
};

struct nav_mesh::impl {
  /// Runs the voxel pipeline over the geometry; nullptr with a one-line reason in error on failure.
  static std::unique_ptr<impl> build(const nav_geometry& geometry, const nav_settings& settings,
                                     std::string& error);

  /// Rebuilds a mesh from the bytes nav_mesh::save wrote; nullptr with a reason on damaged bytes.
  static std::unique_ptr<impl> load(const std::vector<std::uint8_t>& bytes, const nav_settings& settings,
                                    std::string& error);

  /// Prepares queries once every tile is in; false with a reason.
  bool finish(int total_polygons, const nav_settings& settings, std::string& error);

  std::unique_ptr<dtNavMesh, detour_mesh_deleter> mesh;
  std::unique_ptr<dtNavMeshQuery, detour_query_deleter> query;
  dtQueryFilter filter;
  glm::vec3 snap_half_extents{0.0f};
  int polygon_count = 0;
  int max_path_polygons = 0;

  /// Snaps p onto the nearest polygon within the snap box.
  [[nodiscard]] std::optional<nav_point> snap(glm::vec3 p) const;

  /// Plans from start to goal; false (route cleared) unless the goal polygon is reached.
  bool plan(const nav_point& start, const nav_point& goal, nav_route& route) const;

  /// Height of the detailed surface under p, searching the corridor from *index onwards
  /// (advanced to the polygon found) so progress along a route stays on the route's own layer.
  [[nodiscard]] float surface_height(const std::vector<dtPolyRef>& corridor, std::size_t& index,
                                     glm::vec3 p) const;
};

}  // namespace engine
