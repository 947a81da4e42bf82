#pragma once

// Internal to engine/navigation: one tile of the voxel pipeline and the inputs all tiles share.

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh.h"

#include <DetourAlloc.h>
#include <Recast.h>

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

struct dtMeshTile;

namespace engine {

inline constexpr int nav_tile_cells = 64;
inline constexpr unsigned short nav_walkable_flag = 1;

struct detour_data_deleter {
  void operator()(unsigned char* p) const { dtFree(p); }
};

/// Serialised Detour data for one tile (null when the tile has nothing walkable).
struct nav_tile_data {
  std::unique_ptr<unsigned char, detour_data_deleter> bytes;
  int size = 0;
  int polygons = 0;
  std::string error;  // set when the tile failed
};

/// A solid box prepared for filling voxel columns.
struct nav_solid_box {
  glm::vec3 centre{0.0f};
  glm::quat to_local{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 half_extents{0.0f};
  glm::vec3 low{0.0f};  // world bounds
  glm::vec3 high{0.0f};
};

/// Everything the tiles share: the configuration, triangle areas and footprints, solids.
struct nav_build_input {
  nav_build_input(const nav_geometry& g, const nav_settings& s) : geometry(g), settings(s) {}
  const nav_geometry& geometry;
  const nav_settings& settings;
  rcConfig config{};  // bounds cover the whole level; width and height are per tile
  std::vector<unsigned char> areas;
  std::vector<float> footprints;  // min x, min z, max x, max z per triangle
  std::vector<nav_solid_box> solids;
};

/// Fills in the shared configuration, triangle areas, footprints and solids from valid input.
void prepare_nav_build(nav_build_input& in);

/// World bounds of tile (tx, tz) including its border: min x, min z, max x, max z.
std::array<float, 4> nav_tile_bounds(const nav_build_input& in, int tx, int tz);

/// Triangles whose footprint overlaps the bounds, in geometry order.
std::vector<int> nav_triangles_in(const nav_build_input& in, const std::array<float, 4>& bounds);

/// Runs the pipeline for tile (tx, tz), leaving a reason in out.error on failure. No bytes
/// means the tile has nothing walkable. Safe to call for different tiles concurrently.
void build_nav_tile(const nav_build_input& in, int tx, int tz, nav_tile_data& out);

/// Furthest a vertex height may move when fitted onto the source triangles.
float nav_height_fit_reach(const nav_settings& settings);

/// Moves the tile's vertex heights from voxel-rounded values onto the walkable triangle nearest
/// in height, so agents stand on the real ground. Safe to call for different tiles concurrently.
void fit_nav_tile_heights(const nav_build_input& in, int tx, int tz, const dtMeshTile& tile);

}  // namespace engine
