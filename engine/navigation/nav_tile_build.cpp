// One tile of the Recast voxel pipeline: triangles and solids -> serialised Detour tile.

#include "engine/navigation/nav_tile_build.h"

#include <DetourNavMeshBuilder.h>

#include <glm/common.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace engine {
namespace {

// Recast objects must go back through their own free functions. Wrapping them in smart pointers
// with these deleters lets build_nav_tile return early at any stage without leaking.
struct heightfield_deleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct compact_deleter {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct contours_deleter {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct poly_mesh_deleter {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};
struct detail_mesh_deleter {
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};

// Detour tiles hold at most six vertices per polygon, so a larger value would make serialising
// fail.
constexpr int max_vertices_per_polygon = 6;

/// Where the vertical line through (x, z) is inside the box, as world heights [bottom, top].
bool vertical_extent(const nav_solid_box& box, float x, float z, float& bottom, float& top) {
  // The vertical line is moved into the box's own frame, starting at world height 0 and running
  // one unit up. Rotation keeps lengths, so distance along the line is still world height.
  const glm::vec3 origin = box.to_local * (glm::vec3(x, 0.0f, z) - box.centre);
  const glm::vec3 up = box.to_local * glm::vec3(0.0f, 1.0f, 0.0f);
  bottom = -std::numeric_limits<float>::infinity();
  top = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float o = origin[axis];
    const float d = up[axis];
    const float h = box.half_extents[axis];
    // The line runs parallel to this pair of faces: it is either outside them for its whole length
    // or not limited by them.
    if (std::abs(d) < 1e-6f) {
      if (std::abs(o) > h) return false;
      continue;
    }
    // An upright box centred at y = 1 with half height 1 has o = -1 and d = 1, so the faces are
    // crossed at 0 and 2. A negative d swaps the two, hence the min and max below.
    const float t0 = (-h - o) / d;
    const float t1 = (h - o) / d;
    bottom = std::max(bottom, std::min(t0, t1));
    top = std::min(top, std::max(t0, t1));
  }
  // The intervals of the three axes must overlap; if they do not, the line misses the box.
  return bottom <= top;
}

/// Fills the voxel columns whose centres lie inside a solid; the top stays walkable because the
/// box's own top face, merged into the same span, carries the walkable area.
bool fill_solids(const nav_build_input& in, rcContext& ctx, rcHeightfield& hf) {
  const float cs = hf.cs;
  const float ch = hf.ch;
  for (const nav_solid_box& box : in.solids) {
    // The box's world bounds rule out tiles it cannot touch before any per-column work.
    if (box.high.x < hf.bmin[0] || box.low.x > hf.bmax[0] || box.high.z < hf.bmin[2] ||
        box.low.z > hf.bmax[2]) {
      continue;
    }
    const auto cell = [&](float world, int axis) {
      return static_cast<int>(std::floor((world - hf.bmin[axis]) / cs));
    };
    // Clamping keeps the loop on this tile's grid, border included. A box reaching across several
    // tiles is filled piece by piece, once in each.
    const int x0 = std::max(0, cell(box.low.x, 0));
    const int z0 = std::max(0, cell(box.low.z, 2));
    const int x1 = std::min(hf.width - 1, cell(box.high.x, 0));
    const int z1 = std::min(hf.height - 1, cell(box.high.z, 2));
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        float bottom = 0.0f;
        float top = 0.0f;
        // Columns are tested at their centre, half a cell in from the corner. Those whose centre
        // misses the box get no fill.
        if (!vertical_extent(box, hf.bmin[0] + (static_cast<float>(x) + 0.5f) * cs,
                             hf.bmin[2] + (static_cast<float>(z) + 0.5f) * cs, bottom, top) ||
            top < hf.bmin[1] || bottom > hf.bmax[1]) {
          continue;
        }
        // Same rounding as the triangle rasteriser, so the fill meets the box's faces.
        const int low = std::clamp(static_cast<int>(std::floor((bottom - hf.bmin[1]) / ch)), 0,
                                   RC_SPAN_MAX_HEIGHT);
        // Rounding outwards and keeping at least one row stops a thin box from vanishing. With 0.2
        // cells above a grid base of 0, a box from 0.3 to 1.1 fills rows 1 to 6, the upper one
        // exclusive.
        const int high = std::clamp(static_cast<int>(std::ceil((top - hf.bmin[1]) / ch)), low + 1,
                                    RC_SPAN_MAX_HEIGHT);
        // Merging keeps the higher area value when the tops lie within the climb limit, so this
        // null area does not erase the walkable mark of the top face.
        if (!rcAddSpan(&ctx, hf, x, z, static_cast<unsigned short>(low),
                       static_cast<unsigned short>(high), RC_NULL_AREA, in.config.walkableClimb)) {
          return false;
        }
      }
    }
  }
  return true;
}

}  // namespace

// Converts the settings to voxel units and computes the per-triangle and per-box data that tiles
// share. It must finish before tiles start, since they read this input concurrently.
void prepare_nav_build(nav_build_input& in) {
  const nav_settings& s = in.settings;
  rcConfig& cfg = in.config;
  cfg.cs = s.cell_size;
  cfg.ch = s.cell_height;
  cfg.walkableSlopeAngle = s.agent_max_slope_degrees;
  // Rounding is against the agent: height and radius go up, climb goes down. With the defaults, a
  // climb of 0.5 / 0.2 = 2.5 becomes 2 cells and a radius of 0.4 / 0.3 becomes 2. Recast needs a
  // clearance of at least 3 cells.
  cfg.walkableHeight = std::max(3, static_cast<int>(std::ceil(s.agent_height / cfg.ch)));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agent_max_climb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agent_radius / cfg.cs));
  // The limit is 12 world units expressed in cells, so a 0.5 cell gives 24.
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  // Outline simplification may cut into the eroded margin by this many cells; kept well under
  // one cell so the mesh stays at least the agent radius away from obstacles.
  cfg.maxSimplificationError = 0.6f;
  // An area in cells: 64 of them cover 5.76 square units at a cell size of 0.3.
  cfg.minRegionArea = 8 * 8;
  cfg.maxVertsPerPoly = max_vertices_per_polygon;
  cfg.tileSize = nav_tile_cells;
  // Cells outside the tile let erosion and region building see obstacles across the seam.
  cfg.borderSize = cfg.walkableRadius + 3;
  // The border lies on both sides. A radius of 2 cells gives a border of 5, making the grid 10
  // cells wider than the tile.
  cfg.width = cfg.tileSize + 2 * cfg.borderSize;
  cfg.height = cfg.width;
  cfg.detailSampleDist = 6.0f * cfg.cs;
  cfg.detailSampleMaxError = cfg.ch;

  const auto& g = in.geometry;
  // Reads the vertex array as packed floats, three per vertex, and relies on check_geometry having
  // refused an empty one.
  const float* verts = &g.vertices.front().x;
  const int vertex_count = static_cast<int>(g.vertices.size());
  rcCalcBounds(verts, vertex_count, cfg.bmin, cfg.bmax);
  // Headroom above the highest triangle so the top surfaces get their clearance.
  cfg.bmax[1] += s.agent_height;

  const int triangle_count = g.triangle_count();
  // Every triangle starts unwalkable, and marking raises only those whose upward normal is within
  // the slope limit. Steep and downward faces keep the null area but are still voxelised as
  // obstacles.
  in.areas.assign(static_cast<std::size_t>(triangle_count), RC_NULL_AREA);
  rcContext ctx(false);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, vertex_count, g.indices.data(),
                          triangle_count, in.areas.data());
  // Four floats per triangle: min x, min z, max x, max z, the same order as nav_tile_bounds
  // returns.
  in.footprints.resize(static_cast<std::size_t>(triangle_count) * 4);
  for (int t = 0; t < triangle_count; ++t) {
    const glm::vec3& a = g.vertices[static_cast<std::size_t>(g.indices[3 * t])];
    const glm::vec3& b = g.vertices[static_cast<std::size_t>(g.indices[3 * t + 1])];
    const glm::vec3& c = g.vertices[static_cast<std::size_t>(g.indices[3 * t + 2])];
    float* f = &in.footprints[static_cast<std::size_t>(t) * 4];
    f[0] = std::min({a.x, b.x, c.x});
    f[1] = std::min({a.z, b.z, c.z});
    f[2] = std::max({a.x, b.x, c.x});
    f[3] = std::max({a.z, b.z, c.z});
  }
  for (const nav_box& b : g.solids) {
    nav_solid_box box;
    box.centre = b.centre;
    // Normalising first makes the inverse a pure rotation, which vertical_extent needs for its
    // distances to be heights.
    box.to_local = glm::inverse(glm::normalize(b.rotation));
    // Signs are dropped because the slab test expects -h to be the lower face.
    box.half_extents = glm::abs(b.half_extents);
    // The bounds start inside out, so the first corner sets both ends.
    box.low = glm::vec3(std::numeric_limits<float>::infinity());
    box.high = -box.low;
    for (int i = 0; i < 8; ++i) {
      const glm::vec3 corner((i & 1) ? box.half_extents.x : -box.half_extents.x,
                             (i & 2) ? box.half_extents.y : -box.half_extents.y,
                             (i & 4) ? box.half_extents.z : -box.half_extents.z);
      const glm::vec3 p = b.centre + glm::normalize(b.rotation) * corner;
      box.low = glm::min(box.low, p);
      box.high = glm::max(box.high, p);
    }
    in.solids.push_back(box);
  }
}

// Returns the tile's area widened by the border. With a cell size of 1, 10 cells per tile and a
// border of 2, tile 1 spans 10 to 20 and its bounds run from 8 to 22. Neighbouring bounds
// therefore overlap, and a triangle near a seam is used by both tiles.
std::array<float, 4> nav_tile_bounds(const nav_build_input& in, int tx, int tz) {
  const rcConfig& cfg = in.config;
  const float tile_width = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  return {cfg.bmin[0] + static_cast<float>(tx) * tile_width - border,
          cfg.bmin[2] + static_cast<float>(tz) * tile_width - border,
          cfg.bmin[0] + static_cast<float>(tx + 1) * tile_width + border,
          cfg.bmin[2] + static_cast<float>(tz + 1) * tile_width + border};
}

std::vector<int> nav_triangles_in(const nav_build_input& in, const std::array<float, 4>& bounds) {
  std::vector<int> found;
  for (std::size_t t = 0; t < in.areas.size(); ++t) {
    const float* f = &in.footprints[t * 4];
    // Comparisons are inclusive, so a triangle that only touches the edge is kept, as is one with
    // no width, such as a vertical wall.
    if (f[0] <= bounds[2] && f[2] >= bounds[0] && f[1] <= bounds[3] && f[3] >= bounds[1]) {
      found.push_back(static_cast<int>(t));
    }
  }
  return found;
}

// Runs on worker threads: it only reads the shared input and writes to its own output slot.
// Returning without an error and without bytes means the tile is empty, which the caller accepts.
void build_nav_tile(const nav_build_input& in, int tx, int tz, nav_tile_data& out) {
  std::string& error = out.error;
  rcConfig cfg = in.config;
  const std::array<float, 4> bounds = nav_tile_bounds(in, tx, tz);
  // Only x and z are narrowed. The vertical range stays that of the whole level, so voxel rows
  // line up across tile seams.
  cfg.bmin[0] = bounds[0];
  cfg.bmin[2] = bounds[1];
  cfg.bmax[0] = bounds[2];
  cfg.bmax[2] = bounds[3];

  // Just the index triples are copied; they still point into the full vertex array, which is why
  // that array is passed to the rasteriser whole.
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  for (const int t : nav_triangles_in(in, bounds)) {
    const int* tri = &in.geometry.indices[static_cast<std::size_t>(t) * 3];
    tris.insert(tris.end(), tri, tri + 3);
    areas.push_back(in.areas[static_cast<std::size_t>(t)]);
  }
  if (areas.empty()) return;

  rcContext ctx(false);
  std::unique_ptr<rcHeightfield, heightfield_deleter> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    error = "out of memory for the voxel grid";
    return;
  }
  const float* verts = &in.geometry.vertices.front().x;
  if (!rcRasterizeTriangles(&ctx, verts, static_cast<int>(in.geometry.vertices.size()), tris.data(),
                            areas.data(), static_cast<int>(areas.size()), *solid,
                            cfg.walkableClimb)) {
    error = "could not voxelise the geometry";
    return;
  }
  // Filling has to come before the filters, so that floor enclosed by a box is already buried when
  // clearance is measured.
  if (!fill_solids(in, ctx, *solid)) {
    error = "out of memory filling solid obstacles";
    return;
  }
  // The order matters: the first filter can make low steps walkable again, while the next two only
  // remove spans at ledges or without headroom, so they have the final say.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  std::unique_ptr<rcCompactHeightfield, compact_deleter> open(rcAllocCompactHeightfield());
  if (!open ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open)) {
    error = "could not build the open-space field";
    return;
  }
  // The compact field replaces the span grid, and freeing it now lowers the peak memory of tiles
  // built side by side.
  solid.reset();
  // A radius of zero needs no erosion, so the step is skipped.
  if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open)) {
    error = "could not shrink the walkable area by the agent radius";
    return;
  }
  // Layer partitioning suits medium tiles: watershed-quality polygons without the distance field.
  if (!rcBuildLayerRegions(&ctx, *open, cfg.borderSize, cfg.minRegionArea)) {
    error = "could not partition the walkable area";
    return;
  }

  std::unique_ptr<rcContourSet, contours_deleter> contours(rcAllocContourSet());
  if (!contours ||
      !rcBuildContours(&ctx, *open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
    error = "could not trace the walkable outlines";
    return;
  }
  // Ground that was entirely filtered or eroded away gives an empty tile, not a failure.
  if (contours->nconts == 0) return;
  std::unique_ptr<rcPolyMesh, poly_mesh_deleter> polys(rcAllocPolyMesh());
  if (!polys || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys)) {
    error = "could not build polygons";
    return;
  }
  if (polys->npolys == 0) return;
  std::unique_ptr<rcPolyMeshDetail, detail_mesh_deleter> detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *polys, *open, cfg.detailSampleDist,
                                        cfg.detailSampleMaxError, *detail)) {
    error = "could not build the height detail";
    return;
  }
  // Recast lifts detail samples one cell above the voxel top it sampled, while polygon corners
  // sit on it; dropping them back keeps the two consistent and close to the real ground.
  for (int i = 0; i < detail->nverts; ++i) detail->verts[3 * i + 1] -= cfg.ch;
  // Detour's default filter rejects polygons without flags.
  for (int i = 0; i < polys->npolys; ++i) {
    polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? nav_walkable_flag : 0;
  }

  dtNavMeshCreateParams params{};
  params.verts = polys->verts;
  params.vertCount = polys->nverts;
  params.polys = polys->polys;
  params.polyAreas = polys->areas;
  params.polyFlags = polys->flags;
  params.polyCount = polys->npolys;
  params.nvp = polys->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // These three are in world units, taken from the settings, whereas the matching config values
  // are counted in voxels.
  params.walkableHeight = in.settings.agent_height;
  params.walkableRadius = in.settings.agent_radius;
  params.walkableClimb = in.settings.agent_max_climb;
  params.tileX = tx;
  // Detour calls the second tile axis y; here it runs along world z.
  params.tileY = tz;
  // Recast has already taken the border off these bounds, so the tile fits its grid square.
  rcVcopy(params.bmin, polys->bmin);
  rcVcopy(params.bmax, polys->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* bytes = nullptr;
  if (!dtCreateNavMeshData(&params, &bytes, &out.size)) {
    error = "could not serialise a tile";
    return;
  }
  // Ownership passes to the output slot at once, and the polygon count is set only alongside the
  // bytes, so the caller's totals cover just the tiles it can add.
  out.bytes.reset(bytes);
  out.polygons = polys->npolys;
}

}  // namespace engine
