#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {

/// An oriented box obstacle.
struct nav_box {
  glm::vec3 centre{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 half_extents{0.0f};
};

/// Triangle soup a navigation mesh is built from: the walkable terrain plus static obstacles.
/// Triangles wound counter-clockwise seen from above face up and may be walked on.
struct nav_geometry {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;  // three per triangle
  // Boxes whose inside is filled: triangles alone only give surfaces, and the floor enclosed by
  // a box's walls would otherwise be walkable.
  std::vector<nav_box> solids;

  /// Adds a regular grid of heights (row-major: row = z index, column = x index); sample (c, r)
  /// lies at origin + (c * cell_size, height, r * cell_size). False (nothing added) on bad sizes.
  bool add_height_field(glm::vec3 origin, int columns, int rows, float cell_size,
                        const std::vector<float>& heights);

  /// Adds a solid box obstacle: its twelve triangles (outward facing) plus its filled inside.
  void add_box(glm::vec3 centre, glm::quat rotation, glm::vec3 half_extents);

  /// Adds a flat rectangle facing up, spanning min_corner to min_corner + (size_x, 0, size_z).
  void add_floor(glm::vec3 min_corner, float size_x, float size_z);

  /// Appends an arbitrary indexed triangle mesh (indices relative to the given vertices).
  void add_mesh(const std::vector<glm::vec3>& mesh_vertices, const std::vector<int>& mesh_indices);

  /// Number of triangles.
  [[nodiscard]] int triangle_count() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine
