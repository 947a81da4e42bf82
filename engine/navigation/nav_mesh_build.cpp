// Builds a tiled Detour mesh from geometry. Tiles bound the size of each polygon, which keeps
// the height-detail pass (quadratic in polygon area) fast on open terrain, and build in parallel.

#include "engine/navigation/nav_mesh_impl.h"
#include "engine/navigation/nav_tile_build.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <thread>

namespace engine {
namespace {

// 32-bit polygon references keep at least 10 bits of salt, leaving 22 for tile and polygon ids.
constexpr int reference_bits = 22;

bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The fewest bits that can number count items: 5 needs 3, 8 also needs 3, and 0 or 1 needs none.
int bits_for(int count) {
  int bits = 0;
  while ((1 << bits) < count) ++bits;
  return bits;
}

// Returns null when the settings are usable, else the reason. The comparisons are written as
// negated conditions so that NaN, which fails every comparison, is rejected too.
const char* check_settings(const nav_settings& s) {
  if (!(s.cell_size > 0.0f) || !(s.cell_height > 0.0f)) return "cell sizes must be positive";
  if (!(s.agent_radius >= 0.0f) || !(s.agent_height > 0.0f) || !(s.agent_max_climb >= 0.0f)) {
    return "agent sizes must be non-negative and the height positive";
  }
  if (!(s.agent_max_slope_degrees >= 0.0f && s.agent_max_slope_degrees < 90.0f)) {
    return "max slope must be in [0, 90) degrees";
  }
  if (!(s.snap_half_extents.x > 0.0f && s.snap_half_extents.y > 0.0f &&
        s.snap_half_extents.z > 0.0f)) {
    return "snap extents must be positive";
  }
  // Fitting may move vertices by up to this reach, and a flatter box could then miss them. With
  // the default settings the reach is 2 * 0.2 + 1 * 0.3 * 1.5 = 0.85, well under the 4.0 of the
  // box.
  if (s.snap_half_extents.y <= nav_height_fit_reach(s)) {
    return "snap box too flat for the cell height and slope";
  }
  return nullptr;
}

// Must pass before anything reads vertices through the indices, since later steps use them without
// a range check.
const char* check_geometry(const nav_geometry& g) {
  if (g.vertices.empty() || g.indices.empty()) return "empty geometry";
  if (g.indices.size() % 3 != 0) return "index count is not a multiple of three";
  const auto count = static_cast<long long>(g.vertices.size());
  for (const int i : g.indices) {
    if (i < 0 || i >= count) return "triangle index out of range";
  }
  for (const glm::vec3& v : g.vertices) {
    if (!finite(v)) return "vertex is not finite";
  }
  for (const nav_box& b : g.solids) {
    // A quaternion of almost zero length describes no rotation and cannot be normalised, so it is
    // refused along with infinities and NaN.
    if (!finite(b.centre) || !finite(b.half_extents) || !std::isfinite(glm::length(b.rotation)) ||
        glm::length(b.rotation) < 1e-6f) {
      return "solid box is not finite";
    }
  }
  return nullptr;
}

/// Runs job(i) for every i in [0, count) on worker threads. Jobs touch only their own slot, so
/// the results do not depend on the thread count or the order jobs run in.
template <typename job_t>
void run_parallel(int count, int threads, const job_t& job) {
  // The shared counter hands each index to exactly one thread, and a thread that finishes early
  // simply takes the next.
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < count; i = next++) job(i);
  };
  const int wanted = threads > 0 ? threads : static_cast<int>(std::thread::hardware_concurrency());
  // The calling thread works too, hence the minus one: 8 wanted threads for 3 jobs start 2
  // helpers. hardware_concurrency() may return 0, which is clamped to 1 and runs everything on the
  // caller.
  const int helpers = std::clamp(wanted, 1, std::max(count, 1)) - 1;
  // Plain threads joined by hand: not every standard library has std::jthread yet (emscripten's).
  std::vector<std::thread> workers;
  workers.reserve(static_cast<std::size_t>(helpers));
  for (int i = 0; i < helpers; ++i) workers.emplace_back(work);
  work();
  // Joining also makes the workers' writes visible here, so callers may read the results without
  // locks.
  for (std::thread& t : workers) t.join();
}

}  // namespace

// Checks the input, sizes the tile grid, builds the tiles in parallel, adds them to the Detour
// mesh one after another, then fits their heights in parallel. Any failure returns null with the
// reason in error, and whatever was made so far frees itself.
std::unique_ptr<nav_mesh::impl> nav_mesh::impl::build(const nav_geometry& geometry,
                                                      const nav_settings& settings,
                                                      std::string& error) {
  if (const char* why = check_settings(settings)) {
    error = std::string("invalid settings: ") + why;
    return nullptr;
  }
  if (const char* why = check_geometry(geometry)) {
    error = why;
    return nullptr;
  }
  nav_build_input in(geometry, settings);
  prepare_nav_build(in);

  // Counted in floating point first: a huge level must fail cleanly, not overflow an int.
  const float tile_width = static_cast<float>(nav_tile_cells) * in.config.cs;
  const double tiles_across_x =
      std::ceil(double(in.config.bmax[0] - in.config.bmin[0]) / tile_width);
  const double tiles_across_z =
      std::ceil(double(in.config.bmax[2] - in.config.bmin[2]) / tile_width);
  // Leave at least 8 bits for polygons within a tile.
  constexpr double max_tiles = 1 << (reference_bits - 8);
  // The limit is 2^14 = 16384 tiles, such as 128 by 128. A side of zero length counts as one tile,
  // and past this test the casts and products below fit an int.
  if (std::max(tiles_across_x, 1.0) * std::max(tiles_across_z, 1.0) > max_tiles) {
    error = "level too large for this cell size";
    return nullptr;
  }
  const int tiles_x = std::max(1, static_cast<int>(tiles_across_x));
  const int tiles_z = std::max(1, static_cast<int>(tiles_across_z));
  const float voxel_rows = (in.config.bmax[1] - in.config.bmin[1]) / in.config.ch;
  // Recast keeps span heights in a small bit field, so a level with more voxel rows than this
  // cannot be represented.
  if (voxel_rows > static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
    error = "level too tall for this cell height";
    return nullptr;
  }
  const int tile_bits = bits_for(tiles_x * tiles_z);

  // Sized up front so that each job writes its own element and the vector does not move while
  // threads run.
  std::vector<nav_tile_data> tiles(static_cast<std::size_t>(tiles_x * tiles_z));
  run_parallel(tiles_x * tiles_z, settings.build_threads, [&](int i) {
    // Tiles are numbered row by row: in a grid 5 wide, number 7 is column 2, row 1.
    build_nav_tile(in, i % tiles_x, i / tiles_x, tiles[static_cast<std::size_t>(i)]);
  });
  int max_tile_polygons = 0;
  int total_polygons = 0;
  for (const nav_tile_data& tile : tiles) {
    // Scanned in tile order, so when several tiles fail the reported one does not depend on thread
    // timing.
    if (!tile.error.empty()) {
      error = tile.error;
      return nullptr;
    }
    max_tile_polygons = std::max(max_tile_polygons, tile.polygons);
    total_polygons += tile.polygons;
  }
  if (total_polygons == 0) {
    error = "nothing walkable in the geometry";
    return nullptr;
  }
  // Tile and polygon numbers share the 22 bits: 300 tiles take 9, which leaves 13, or 8192
  // polygons for the fullest tile.
  if (tile_bits + bits_for(max_tile_polygons) > reference_bits) {
    error = "level too large for this cell size";
    return nullptr;
  }

  auto result = std::make_unique<impl>();
  result->mesh.reset(dtAllocNavMesh());
  dtNavMeshParams params{};
  rcVcopy(params.orig, in.config.bmin);
  params.tileWidth = tile_width;
  params.tileHeight = params.tileWidth;
  params.maxTiles = 1 << tile_bits;
  params.maxPolys = 1 << bits_for(max_tile_polygons);
  if (!result->mesh || dtStatusFailed(result->mesh->init(&params))) {
    error = "could not create the navigation mesh";
    return nullptr;
  }
  for (nav_tile_data& tile : tiles) {
    if (!tile.bytes) continue;
    // The flag makes Detour free the bytes along with the tile. They are released only after
    // success, so on failure the tile's own pointer still frees them.
    if (dtStatusFailed(
            result->mesh->addTile(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
      error = "could not add a tile to the navigation mesh";
      return nullptr;
    }
    (void)tile.bytes.release();  // owned by the mesh now
  }
  // Runs once all tiles are added, as it edits the vertices inside the mesh. Each job changes one
  // tile only, and a grid place that got no tile is skipped.
  run_parallel(tiles_x * tiles_z, settings.build_threads, [&](int i) {
    const int tx = i % tiles_x;
    const int tz = i / tiles_x;
    if (const dtMeshTile* tile = result->mesh->getTileAt(tx, tz, 0)) {
      fit_nav_tile_heights(in, tx, tz, *tile);
    }
  });

  if (!result->finish(total_polygons, settings, error)) return nullptr;
  return result;
}

bool nav_mesh::impl::finish(int total_polygons, const nav_settings& settings, std::string& error) {
  query.reset(dtAllocNavMeshQuery());
  // Small meshes still get 2048 search nodes, and the cap is there because Detour indexes nodes
  // with 16 bits: 500 polygons give 2048, 100000 give 65535.
  const int max_nodes = std::clamp(total_polygons + 1, 2048, 65535);
  if (!query || dtStatusFailed(query->init(mesh.get(), max_nodes))) {
    error = "could not prepare path queries";
    return false;
  }
  // Queries see only polygons carrying this flag, so a polygon without it could be neither snapped
  // to nor crossed.
  filter.setIncludeFlags(nav_walkable_flag);
  filter.setExcludeFlags(0);
  snap_half_extents = settings.snap_half_extents;
  polygon_count = total_polygons;
  // A path need not visit a polygon twice, so the polygon count bounds its length. plan()
  // allocates its buffer from this number.
  max_path_polygons = std::min(total_polygons, 65535);
  return true;
}

}  // namespace engine
