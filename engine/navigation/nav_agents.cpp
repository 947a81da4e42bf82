/*
 * Walks agents along planned corner polylines while keeping them on the mesh surface. place snaps
 * a position to a polygon, replan builds a route from there to the stored destination, and step
 * runs advance, which spends speed * dt along the corners until arrive ends the walk. Calls that
 * place, plan or step agents go through navigation() first, which notices a rebuilt mesh and
 * replans on it; the getters do not, so they report the earlier state until such a call.
 */
#include "engine/navigation/nav_agents.h"

#include "engine/navigation/nav_mesh_impl.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {
namespace {

constexpr float default_speed = 3.5f;

struct agent {
  int handle = 0;
  glm::vec3 position{0.0f};
  glm::vec3 velocity{0.0f};
  float speed = default_speed;
  bool enabled = true;
  std::optional<glm::vec3> destination;  // as requested, kept until reached or stopped
  dtPolyRef poly = 0;                    // polygon under position; 0 while off the mesh
  nav_route route;
  std::size_t next_corner = 0;
  std::size_t corridor_index = 0;
  // Where the agent is along the corner polyline; position is this point dropped onto the
  // detailed surface, so speed is measured along the path rather than along the bumps.
  glm::vec3 path_point{0.0f};

  [[nodiscard]] bool walking() const { return next_corner < route.corners.size(); }

  // Leaves the destination alone, because replan clears the old route and then plans from that
  // same destination.
  void clear_route() {
    route.polygons.clear();
    route.corners.clear();
    next_corner = 0;
    corridor_index = 0;
    velocity = glm::vec3(0.0f);
  }
};

// When nothing is near enough to snap to, the agent keeps the raw point with poly 0, and replan
// then refuses to plan from it.
void place(agent& a, const nav_mesh::impl* nav, glm::vec3 p) {
  a.position = p;
  a.poly = 0;
  if (!nav) return;
  if (const auto snapped = nav->snap(p)) {
    a.position = snapped->position;
    a.poly = snapped->poly;
  }
}

// An early return leaves no route but keeps the destination, so a later warp or mesh rebuild can
// try again.
void replan(agent& a, const nav_mesh::impl* nav) {
  a.clear_route();
  if (!nav || !a.destination || a.poly == 0) return;
  const auto goal = nav->snap(*a.destination);
  if (!goal) return;
  if (!nav->plan(nav_point{a.poly, a.position}, *goal, a.route)) return;
  a.path_point = a.route.corners.front();
  // path_point already stands on corner 0, so the first target is corner 1.
  a.next_corner = 1;
}

// The last corner and polygon must be read before clear_route empties both lists.
void arrive(agent& a) {
  a.position = a.route.corners.back();
  a.poly = a.route.polygons.back();
  a.destination.reset();
  a.clear_route();
}

void advance(agent& a, const nav_mesh::impl& nav, float dt) {
  a.velocity = glm::vec3(0.0f);
  if (!a.enabled || !a.walking()) return;
  float budget = a.speed * dt;
  // The negated test also turns away a NaN budget.
  if (!(budget > 0.0f)) return;
  const glm::vec3 before = a.position;
  const auto& corners = a.route.corners;
  // One step can pass several corners. With a budget of 0.35 and corners 0.2 and then 0.6 away,
  // the first leaves 0.15, and the agent then covers 0.15 / 0.6 = a quarter of the second leg.
  while (a.next_corner < corners.size()) {
    const glm::vec3 target = corners[a.next_corner];
    const float gap = glm::distance(a.path_point, target);
    if (gap > budget) {
      a.path_point += (target - a.path_point) * (budget / gap);
      break;
    }
    budget -= gap;
    a.path_point = target;
    ++a.next_corner;
  }
  // Arriving clears the route, so velocity reads zero for this step even though the agent moved.
  if (!a.walking()) {
    arrive(a);
    return;
  }
  a.position = a.path_point;
  a.position.y = nav.surface_height(a.route.polygons, a.corridor_index, a.path_point);
  a.poly = a.route.polygons[a.corridor_index];
  // Taken from the surface positions, height change included, so its length can differ from speed.
  a.velocity = (a.position - before) / dt;
}

}  // namespace

struct nav_agents::impl {
  // Points at the mesh's own state so a rebuild of the same mesh object is seen.
  const std::unique_ptr<nav_mesh::impl>* mesh_state = nullptr;
  const nav_mesh* mesh = nullptr;
  std::uint64_t generation = 0;
  std::vector<agent> agents;  // sorted by handle, as handles only grow
  int next_handle = 1;

  const nav_mesh::impl* navigation() {
    if (mesh->generation() != generation) {
      generation = mesh->generation();
      // Polygon references and routes belong to the old mesh state, so each agent is placed again
      // before it is replanned.
      for (agent& a : agents) {
        place(a, mesh_state->get(), a.position);
        replan(a, mesh_state->get());
      }
    }
    return mesh_state->get();
  }

  agent* find(int handle) { return find_in(agents, handle); }
  [[nodiscard]] const agent* find(int handle) const { return find_in(agents, handle); }

  // Serves both the const and the mutable find. The binary search needs the list sorted: add
  // appends growing handles, and remove erases without reordering.
  template <typename agent_list>
  static auto find_in(agent_list& list, int handle) -> decltype(&list.front()) {
    const auto it = std::lower_bound(list.begin(), list.end(), handle,
                                     [](const agent& a, int h) { return a.handle < h; });
    return it != list.end() && it->handle == handle ? &*it : nullptr;
  }
};

nav_agents::nav_agents(const nav_mesh& mesh) : impl_(std::make_unique<impl>()) {
  // Keeps the address of the mesh's pointer, not the pointer's value, which a rebuild may replace.
  impl_->mesh_state = &mesh.impl_;
  impl_->mesh = &mesh;
  impl_->generation = mesh.generation();
}

nav_agents::~nav_agents() = default;
nav_agents::nav_agents(nav_agents&&) noexcept = default;
nav_agents& nav_agents::operator=(nav_agents&&) noexcept = default;

int nav_agents::add(glm::vec3 position) {
  const nav_mesh::impl* nav = impl_->navigation();
  agent a;
  a.handle = impl_->next_handle++;
  place(a, nav, position);
  impl_->agents.push_back(std::move(a));
  return impl_->agents.back().handle;
}

void nav_agents::remove(int handle) {
  if (agent* a = impl_->find(handle)) {
    impl_->agents.erase(impl_->agents.begin() + (a - impl_->agents.data()));
  }
}

bool nav_agents::contains(int handle) const { return impl_->find(handle) != nullptr; }

int nav_agents::size() const { return static_cast<int>(impl_->agents.size()); }

void nav_agents::set_enabled(int handle, bool enabled) {
  if (agent* a = impl_->find(handle)) {
    a->enabled = enabled;
    if (!enabled) a->velocity = glm::vec3(0.0f);
  }
}

bool nav_agents::enabled(int handle) const {
  const agent* a = impl_->find(handle);
  return a && a->enabled;
}

void nav_agents::set_speed(int handle, float units_per_second) {
  if (agent* a = impl_->find(handle)) a->speed = std::max(units_per_second, 0.0f);
}

void nav_agents::set_destination(int handle, glm::vec3 destination) {
  const nav_mesh::impl* nav = impl_->navigation();
  if (agent* a = impl_->find(handle)) {
    a->destination = destination;
    replan(*a, nav);
  }
}

void nav_agents::stop(int handle) {
  if (agent* a = impl_->find(handle)) {
    a->destination.reset();
    a->clear_route();
  }
}

void nav_agents::warp(int handle, glm::vec3 position) {
  const nav_mesh::impl* nav = impl_->navigation();
  if (agent* a = impl_->find(handle)) {
    place(*a, nav, position);
    replan(*a, nav);
  }
}

glm::vec3 nav_agents::position(int handle) const {
  const agent* a = impl_->find(handle);
  return a ? a->position : glm::vec3(0.0f);
}

glm::vec3 nav_agents::velocity(int handle) const {
  const agent* a = impl_->find(handle);
  return a ? a->velocity : glm::vec3(0.0f);
}

bool nav_agents::has_path(int handle) const {
  const agent* a = impl_->find(handle);
  return a && a->walking();
}

float nav_agents::remaining_distance(int handle) const {
  const agent* a = impl_->find(handle);
  if (!a || !a->walking()) return 0.0f;
  const auto& corners = a->route.corners;
  // Measured from path_point rather than position, to match how advance spends its budget. With 2
  // left to the next corner and one more leg of 3, the result is 5.
  float total = glm::distance(a->path_point, corners[a->next_corner]);
  for (std::size_t i = a->next_corner + 1; i < corners.size(); ++i) {
    total += glm::distance(corners[i - 1], corners[i]);
  }
  return total;
}

void nav_agents::step(float dt) {
  const nav_mesh::impl* nav = impl_->navigation();
  // Also protects advance, which divides by dt.
  if (!nav || !(dt > 0.0f)) {
    for (agent& a : impl_->agents) a.velocity = glm::vec3(0.0f);
    return;
  }
  for (agent& a : impl_->agents) advance(a, *nav, dt);
}

}  // namespace engine
