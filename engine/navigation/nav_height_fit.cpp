// Voxels round every surface up to the next cell height, so a floor at y = 0 comes out at 0.2 and
// an agent would hover. The mesh vertices are moved back onto the source triangles here.

#include "engine/navigation/nav_tile_build.h"

#include <DetourNavMesh.h>

#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

constexpr int buckets_per_side = 16;

/// The tile's walkable triangles bucketed on a coarse grid for point lookups.
class triangle_grid {
 public:
  triangle_grid(const nav_build_input& in, const std::array<float, 4>& bounds)
      : in_(in), bounds_(bounds) {
    bucket_size_x_ = (bounds[2] - bounds[0]) / buckets_per_side;
    bucket_size_z_ = (bounds[3] - bounds[1]) / buckets_per_side;
    for (const int t : nav_triangles_in(in, bounds)) {
      if (in.areas[static_cast<std::size_t>(t)] == RC_NULL_AREA) continue;
      const float* f = &in.footprints[static_cast<std::size_t>(t) * 4];
      for (int z = bucket(f[1], 1); z <= bucket(f[3], 1); ++z) {
        for (int x = bucket(f[0], 0); x <= bucket(f[2], 0); ++x) {
          buckets_[static_cast<std::size_t>(z * buckets_per_side + x)].push_back(t);
        }
      }
    }
  }

  /// Height of the walkable triangle under (x, z) closest to estimate, if within tolerance.
  bool height_near(float x, float z, float estimate, float tolerance, float& height) const {
    const auto& list =
        buckets_[static_cast<std::size_t>(bucket(z, 1) * buckets_per_side + bucket(x, 0))];
    bool found = false;
    float best = tolerance;
    for (const int t : list) {
      float h = 0.0f;
      if (!height_on(t, x, z, h)) continue;
      const float miss = std::abs(h - estimate);
      if (miss <= best) {
        best = miss;
        height = h;
        found = true;
      }
    }
    return found;
  }

 private:
  int bucket(float v, int axis) const {
    const float origin = axis == 0 ? bounds_[0] : bounds_[1];
    const float size = axis == 0 ? bucket_size_x_ : bucket_size_z_;
    return std::clamp(static_cast<int>(std::floor((v - origin) / size)), 0, buckets_per_side - 1);
  }

  bool height_on(int t, float x, float z, float& h) const {
    const auto& g = in_.geometry;
    const glm::vec3& a = g.vertices[static_cast<std::size_t>(g.indices[3 * t])];
    const glm::vec3& b = g.vertices[static_cast<std::size_t>(g.indices[3 * t + 1])];
    const glm::vec3& c = g.vertices[static_cast<std::size_t>(g.indices[3 * t + 2])];
    const float e1x = b.x - a.x, e1z = b.z - a.z;
    const float e2x = c.x - a.x, e2z = c.z - a.z;
    const float det = e1x * e2z - e2x * e1z;
    if (std::abs(det) < 1e-12f) return false;
    const float px = x - a.x, pz = z - a.z;
    const float u = (px * e2z - e2x * pz) / det;
    const float v = (e1x * pz - px * e1z) / det;
    // Points on a shared edge must find either neighbour despite rounding.
    constexpr float slack = 1e-4f;
    if (u < -slack || v < -slack || u + v > 1.0f + slack) return false;
    h = a.y + u * (b.y - a.y) + v * (c.y - a.y);
    return true;
  }

  const nav_build_input& in_;
  std::array<float, 4> bounds_;
  float bucket_size_x_ = 1.0f;
  float bucket_size_z_ = 1.0f;
  std::array<std::vector<int>, buckets_per_side * buckets_per_side> buckets_;
};

}  // namespace

float nav_height_fit_reach(const nav_settings& s) {
  // Vertex heights are the highest voxel around them: one cell of rounding plus the rise of the
  // steepest walkable slope across a cell diagonal.
  const float rise = std::tan(glm::radians(s.agent_max_slope_degrees)) * s.cell_size * 1.5f;
  return 2.0f * s.cell_height + rise;
}

void fit_nav_tile_heights(const nav_build_input& in, int tx, int tz, const dtMeshTile& tile) {
  if (!tile.header) return;
  const triangle_grid grid(in, nav_tile_bounds(in, tx, tz));
  const float tolerance = nav_height_fit_reach(in.settings);
  const auto settle = [&](float* v) {
    float h = 0.0f;
    if (grid.height_near(v[0], v[2], v[1], tolerance, h)) v[1] = h;
  };
  // The tile's arrays are the mesh's own, writable memory. Only heights change, by at most the
  // reach, which the snap box must exceed so the tile's bounding-volume tree still finds them.
  for (int i = 0; i < tile.header->vertCount; ++i) settle(&tile.verts[3 * i]);
  for (int i = 0; i < tile.header->detailVertCount; ++i) settle(&tile.detailVerts[3 * i]);
}

}  // namespace engine
