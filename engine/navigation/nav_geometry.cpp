/*
 * Collects level geometry as one indexed triangle list that the navigation build reads later. Each
 * adder appends vertices and then indices offset by the number of vertices already held, so pieces
 * can be added in any order and share the same two arrays. Boxes are also recorded as solids,
 * because their triangles describe only the shell. Winding decides which faces count as ground, so
 * the generated pieces fix their own corner order.
 */
#include "engine/navigation/nav_geometry.h"

#include <array>
#include <cstddef>

namespace engine {

bool nav_geometry::add_height_field(glm::vec3 origin, int columns, int rows, float cell_size,
                                    const std::vector<float>& heights) {
  // Two samples per axis are the least that form a cell. The negated comparison also rejects a NaN
  // cell size, and testing everything before the first append is what keeps a refused call free of
  // side effects.
  if (columns < 2 || rows < 2 || !(cell_size > 0.0f) ||
      heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
    return false;
  }
  const int base = static_cast<int>(vertices.size());
  vertices.reserve(vertices.size() + heights.size());
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const float h = heights[static_cast<std::size_t>(r * columns + c)];
      vertices.push_back(origin + glm::vec3(static_cast<float>(c) * cell_size, h,
                                            static_cast<float>(r) * cell_size));
    }
  }
  indices.reserve(indices.size() + static_cast<std::size_t>((columns - 1) * (rows - 1) * 6));
  for (int r = 0; r + 1 < rows; ++r) {
    for (int c = 0; c + 1 < columns; ++c) {
      // With base 0 and 3 columns, the cell at r = 1, c = 1 uses samples 4, 5, 7 and 8.
      const int i00 = base + r * columns + c;
      const int i10 = i00 + 1;
      const int i01 = i00 + columns;
      const int i11 = i01 + 1;
      // Going +z before +x keeps the winding counter-clockwise seen from above.
      indices.insert(indices.end(), {i00, i01, i10, i10, i01, i11});
    }
  }
  return true;
}

void nav_geometry::add_box(glm::vec3 centre, glm::quat rotation, glm::vec3 half_extents) {
  solids.push_back(nav_box{centre, rotation, half_extents});
  const int base = static_cast<int>(vertices.size());
  // Corner bit 0 = +x, bit 1 = +y, bit 2 = +z.
  for (int i = 0; i < 8; ++i) {
    // Corner 5 has bits 0 and 2 set, so it lies at +x, -y, +z. The face table below depends on
    // this numbering.
    const glm::vec3 local((i & 1) ? half_extents.x : -half_extents.x,
                          (i & 2) ? half_extents.y : -half_extents.y,
                          (i & 4) ? half_extents.z : -half_extents.z);
    vertices.push_back(centre + rotation * local);
  }
  // Each face as a quad wound counter-clockwise seen from outside.
  static constexpr std::array<std::array<int, 4>, 6> faces{{
      {0, 4, 6, 2},  // -x
      {1, 3, 7, 5},  // +x
      {0, 1, 5, 4},  // -y
      {2, 6, 7, 3},  // +y
      {0, 2, 3, 1},  // -z
      {4, 5, 7, 6},  // +z
  }};
  // Each quad is split along its first diagonal: {2, 6, 7, 3} becomes (2, 6, 7) and (2, 7, 3),
  // giving 36 indices per box.
  for (const auto& f : faces) {
    indices.insert(indices.end(),
                   {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
  }
}

void nav_geometry::add_floor(glm::vec3 min_corner, float size_x, float size_z) {
  const int base = static_cast<int>(vertices.size());
  vertices.push_back(min_corner);
  vertices.push_back(min_corner + glm::vec3(size_x, 0.0f, 0.0f));
  vertices.push_back(min_corner + glm::vec3(0.0f, 0.0f, size_z));
  vertices.push_back(min_corner + glm::vec3(size_x, 0.0f, size_z));
  // The first triangle goes from the corner to +z and then to +x, which faces up when both sizes
  // are positive.
  indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

void nav_geometry::add_mesh(const std::vector<glm::vec3>& mesh_vertices,
                            const std::vector<int>& mesh_indices) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), mesh_vertices.begin(), mesh_vertices.end());
  indices.reserve(indices.size() + mesh_indices.size());
  // Indices are not range-checked here; check_geometry does that against the full vertex list when
  // a mesh is built.
  for (const int i : mesh_indices) indices.push_back(base + i);
}

}  // namespace engine
