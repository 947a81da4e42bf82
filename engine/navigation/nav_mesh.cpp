/*
 * Answers point and path queries on a Detour mesh, and swaps in a new mesh when one is built. A
 * query first snaps its points to a polygon and a position on it, then plans a polygon corridor
 * between them, pulls that into straight corners and lifts each corner onto the detailed surface.
 * Without a mesh the implementation pointer is null, and queries then report no result. The
 * corridor and corners travel together in a route, and a failed plan leaves both empty.
 */
#include "engine/navigation/nav_mesh_impl.h"

#include <glm/geometric.hpp>

#include <utility>

namespace engine {

// The special members are defined here, where impl is a complete type, as the unique_ptr needs
// that to destroy it.
nav_mesh::nav_mesh() = default;
nav_mesh::~nav_mesh() = default;
nav_mesh::nav_mesh(nav_mesh&&) noexcept = default;
nav_mesh& nav_mesh::operator=(nav_mesh&&) noexcept = default;

bool nav_mesh::build(const nav_geometry& geometry, const nav_settings& settings,
                     std::string* error) {
  // Counted before the outcome is known, so a failed build also tells holders of positions that
  // the old mesh is gone.
  ++generation_;
  impl_.reset();
  std::string reason;
  auto made = impl::build(geometry, settings, reason);
  return adopt(std::move(made), reason, settings, error);
}

bool nav_mesh::adopt(std::unique_ptr<impl> made, std::string& reason, const nav_settings& settings,
                     std::string* error) {
  // A null pointer means failure and is stored as such, which is what makes empty() true. The
  // settings change only on success.
  impl_ = std::move(made);
  if (!impl_) {
    if (error) *error = std::move(reason);
    return false;
  }
  settings_ = settings;
  if (error) error->clear();
  return true;
}

bool nav_mesh::empty() const { return impl_ == nullptr; }

const nav_settings& nav_mesh::settings() const { return settings_; }

int nav_mesh::polygon_count() const { return impl_ ? impl_->polygon_count : 0; }

std::uint64_t nav_mesh::generation() const { return generation_; }

std::optional<glm::vec3> nav_mesh::nearest_point(glm::vec3 p) const {
  if (!impl_) return std::nullopt;
  const auto snapped = impl_->snap(p);
  if (!snapped) return std::nullopt;
  return snapped->position;
}

bool nav_mesh::find_path(glm::vec3 start, glm::vec3 goal, std::vector<glm::vec3>& corners) const {
  corners.clear();
  if (!impl_) return false;
  const auto from = impl_->snap(start);
  const auto to = impl_->snap(goal);
  if (!from || !to) return false;
  nav_route route;
  if (!impl_->plan(*from, *to, route)) return false;
  corners = std::move(route.corners);
  return true;
}

std::optional<nav_point> nav_mesh::impl::snap(glm::vec3 p) const {
  nav_point result;
  float nearest[3] = {p.x, p.y, p.z};
  const float centre[3] = {p.x, p.y, p.z};
  const float extents[3] = {snap_half_extents.x, snap_half_extents.y, snap_half_extents.z};
  // Detour reports success with polygon 0 when the box holds no polygon, so the status alone is
  // not enough.
  if (dtStatusFailed(query->findNearestPoly(centre, extents, &filter, &result.poly, nearest)) ||
      result.poly == 0) {
    return std::nullopt;
  }
  result.position = glm::vec3(nearest[0], nearest[1], nearest[2]);
  return result;
}

bool nav_mesh::impl::plan(const nav_point& start, const nav_point& goal, nav_route& route) const {
  route.polygons.clear();
  route.corners.clear();
  const float from[3] = {start.position.x, start.position.y, start.position.z};
  const float to[3] = {goal.position.x, goal.position.y, goal.position.z};

  // Sized for the longest path allowed, as Detour writes straight into it, then cut down to the
  // number of polygons found.
  route.polygons.resize(static_cast<std::size_t>(max_path_polygons));
  int polygon_total = 0;
  const dtStatus found = query->findPath(start.poly, goal.poly, from, to, &filter,
                                         route.polygons.data(), &polygon_total, max_path_polygons);
  route.polygons.resize(static_cast<std::size_t>(polygon_total));
  // A partial result ends at the polygon nearest the goal: treat that as unreachable.
  if (dtStatusFailed(found) || polygon_total == 0 || route.polygons.back() != goal.poly) {
    route.polygons.clear();
    return false;
  }

  // Every portal adds at most one corner, plus the two ends.
  const int max_corners = polygon_total + 2;
  std::vector<float> points(static_cast<std::size_t>(max_corners) * 3);
  int corner_total = 0;
  if (dtStatusFailed(query->findStraightPath(from, to, route.polygons.data(), polygon_total,
                                             points.data(), nullptr, nullptr, &corner_total,
                                             max_corners)) ||
      corner_total == 0) {
    route.polygons.clear();
    return false;
  }
  route.corners.reserve(static_cast<std::size_t>(corner_total));
  // Carried from corner to corner: corners come in corridor order, so the search for each one
  // resumes at the polygon where the last was found.
  std::size_t index = 0;
  for (int i = 0; i < corner_total; ++i) {
    glm::vec3 corner(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    // Portal corners carry coarse polygon heights; agents measure distance along the real surface.
    corner.y = surface_height(route.polygons, index, corner);
    route.corners.push_back(corner);
  }
  // The ends are exact, so an agent stops precisely where it was sent.
  route.corners.front() = start.position;
  // If there is only one corner, this overwrites the start just written and the goal remains.
  route.corners.back() = goal.position;
  return true;
}

float nav_mesh::impl::surface_height(const std::vector<dtPolyRef>& corridor, std::size_t& index,
                                     glm::vec3 p) const {
  const float pos[3] = {p.x, p.y, p.z};
  for (std::size_t i = index; i < corridor.size(); ++i) {
    float height = 0.0f;
    // Fails when the point does not lie over this polygon, and the loop moves on to the next. The
    // index advances only on a match, so a miss does not skip polygons for later corners.
    if (dtStatusSucceed(query->getPolyHeight(corridor[i], pos, &height))) {
      index = i;
      return height;
    }
  }
  // Rounding can leave a point on a shared edge just outside both polygons.
  if (index < corridor.size()) {
    // Falls back to the last polygon that matched, or the first one if none has yet, and takes the
    // height of its closest point.
    float closest[3] = {p.x, p.y, p.z};
    if (dtStatusSucceed(query->closestPointOnPoly(corridor[index], pos, closest, nullptr))) {
      return closest[1];
    }
  }
  // Last resort: the corner keeps the coarse height it came with.
  return p.y;
}

}  // namespace engine
