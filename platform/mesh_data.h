#pragma once
// Triangle meshes built on the CPU: the unit primitives the renderer scales per object, and terrain
// from a height field. Triangles wind so that cross(b - a, c - a) points out of the surface.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace platform {

struct mesh_vertex {
  engine::vec3 position;
  engine::vec3 normal;
};

/// A vertex whose light was worked out once: world position and the lit colour before the haze.
struct colored_vertex {
  engine::vec3 position;
  engine::vec3 color;
};

template <class vertex>
struct indexed_mesh {
  std::vector<vertex> vertices;
  std::vector<std::uint32_t> indices;  // three per triangle
};

using mesh_data = indexed_mesh<mesh_vertex>;
/// Geometry already placed and lit, drawn as it is: terrain and the still parts of a scene.
using colored_mesh = indexed_mesh<colored_vertex>;

/// A box from -0.5 to 0.5 on each axis, flat-shaded.
mesh_data box_mesh();
/// A sphere of diameter 1 around the origin.
mesh_data sphere_mesh(int segments, int rings);
/// The upper (+y) or lower half of the diameter-1 sphere, for capsule ends.
mesh_data hemisphere_mesh(int segments, int rings, bool upper);
/// A capped cylinder of diameter 1 and height 1 around the origin, axis along y.
mesh_data cylinder_mesh(int segments);
/// A 1x1 square in the xz plane facing +y.
mesh_data plane_mesh();
/// The whole sphere of unit directions around a viewer, seen from inside (normals point inward):
/// `segments` steps round, with rings closest together just above and below the horizon, where the
/// sky's colour changes fastest.
mesh_data sky_dome_mesh(int segments);
/// The terrain of a height field: sample (c, r) at (c * cell, heights[r * columns + c], r * cell),
/// with smooth normals; empty when the field is malformed. Blocks of up to `max_quad` cells whose
/// samples lie within `tolerance` of one plane are drawn as a single quad.
mesh_data terrain_mesh(int columns, int rows, float cell_size, const std::vector<float>& heights,
                       float tolerance = 0.005f, int max_quad = 8);
/// The same terrain as seen from `eye` (in the field's own space): a block may stray from its plane
/// by `tolerance` plus `error_per_metre` for every metre between the eye and the block, so far
/// ground takes fewer, larger triangles that still lie within a fixed angle of the true surface
/// (at a screen's `pixels_per_metre`, within error_per_metre x that many pixels).
mesh_data terrain_mesh_seen_from(int columns, int rows, float cell_size, const std::vector<float>& heights,
                                 engine::vec3 eye, float error_per_metre, float tolerance = 0.005f,
                                 int max_quad = 8);

}  // namespace platform
