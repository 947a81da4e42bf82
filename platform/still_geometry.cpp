/*
 * Bakes draw items that have stopped changing into one mesh per ground cell and detail level. Each
 * frame, still() judges an item against its remembered history in items_, keep() files an item's
 * parts under a cell in frame_, and finish() turns frame_ into cells_ and empties it. A cell is
 * rebuilt when its list of keys or the light differs; the parts themselves are not compared, so
 * this relies on keep() being called just for items that still() accepted. The history and the
 * cells last until clear().
 */
#include "platform/still_geometry.h"

#include "platform/baked_light.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::vec3;

void bake_parts(std::span<const draw_part> parts, const glm::mat4& world, bool unlit, const engine::outdoor_look& look,
                const unit_shapes& shapes, colored_mesh& out) {
  for (const draw_part& p : parts) {
    if (p.color.w < 0.999f) continue;
    const auto shape = shapes.find(p.shape);
    if (shape == shapes.end()) continue;
    const glm::mat4 model = world * p.local;
    // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
    // turns (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 normal_matrix = glm::transpose(glm::inverse(glm::mat3(model)));
    // Shape indices count from zero, so they are shifted past what out already holds: with 24
    // vertices there, index 2 becomes 26.
    const auto first = static_cast<std::uint32_t>(out.vertices.size());
    for (const mesh_vertex& v : shape->second.vertices) {
      const vec3 n = glm::normalize(normal_matrix * v.normal);
      out.vertices.push_back({vec3(model * engine::vec4(v.position, 1.0f)), unlit ? vec3(p.color) : look.lit(vec3(p.color), n)});
    }
    const std::vector<std::uint32_t>& idx = shape->second.indices;
    for (const std::uint32_t i : idx) out.indices.push_back(first + i);
    // Swapping the last two indices reverses the winding (0, 1, 2 becomes 0, 2, 1), so the back
    // face reuses the same lit vertices.
    if (p.shape == primitive::plane)
      for (std::size_t i = 0; i + 2 < idx.size(); i += 3)
        out.indices.insert(out.indices.end(), {first + idx[i], first + idx[i + 2], first + idx[i + 1]});
  }
}

namespace {
bool same_item(const engine::draw_item& a, const engine::draw_item& b) {
  return a.shape == b.shape && a.model == b.model && a.world == b.world && a.size == b.size && a.offset == b.offset &&
         a.color == b.color && a.unlit == b.unlit && a.transparent == b.transparent && a.pose == b.pose;
}
}  // namespace

void still_geometry::clear() {
  items_.clear();
  frame_.clear();
  cells_.clear();
}

bool still_geometry::still(const engine::draw_item& d) {
  entry& e = items_[d.key];
  // A new key has just been given a blank entry, which must not count as a change from its default
  // item.
  const bool known = e.frames > 0 || e.moved;
  if (e.seen) return false;  // a second item under one key: neither is merged
  e.seen = true;
  // Compared before last is overwritten below. Nothing but clear() takes moved back.
  if (known && !same_item(e.last, d)) e.moved = true;
  if (!known || !same_item(e.last, d)) e.last = d;
  // The first sighting counts as 1, so with 30 settling frames the 30th identical one is the first
  // to pass.
  e.frames = std::min(e.frames + 1, settle_frames_);
  // A figure is posed anew every frame; see-through things are drawn last, furthest first.
  if (!d.pose.empty() || d.transparent || d.color.w < 0.999f) return false;
  return !e.moved && e.frames >= settle_frames_;
}

void still_geometry::keep(std::uint64_t key, const glm::mat4& world, bool unlit, std::span<const draw_part> parts) {
  const vec3 at(world[3]);
  // Floor, not a bare cast, keeps cells even across zero: with 24 m cells, x = -5 falls in cell
  // -1, where truncation would give 0.
  const std::pair<int, int> c{static_cast<int>(std::floor(at.x / cell_size_)), static_cast<int>(std::floor(at.z / cell_size_))};
  kept& k = frame_[c].emplace_back(kept{key, unlit, {}});
  k.parts.reserve(parts.size());
  for (const draw_part& p : parts) k.parts.push_back({p.shape, world * p.local, p.color});
}

void still_geometry::finish(const engine::outdoor_look& look, const std::array<unit_shapes, detail_levels>& shapes,
                            vec3 eye) {
  for (auto& [key, e] : items_) {
    // An item gone from the picture (hidden or destroyed) is no longer trusted to stand still.
    if (!e.seen && e.frames > 0) e.moved = true;
    // Reset for the next frame, or still() would take the item for a second one under its key.
    e.seen = false;
  }
  const bool relit = !lit_once_ || !same_baked_light(light_, look);
  light_ = look;
  lit_once_ = true;
  std::erase_if(cells_, [&](const auto& kv) { return !frame_.contains(kv.first); });
  for (auto& [c, items] : frame_) {
    std::vector<std::uint64_t> keys;
    keys.reserve(items.size());
    for (const kept& k : items) keys.push_back(k.key);
    cell& out = cells_[c];
    // Revision 0 marks a cell created just above. A moved eye alone rebuilds nothing, so the order
    // below dates from the last rebuild.
    if (!relit && out.revision != 0 && out.keys == keys) continue;
    out.keys = std::move(keys);
    // Nearest first from where the eye is now (the sniper's post, nearly always): a door flush with
    // its wall, whose centre is nearer, was drawn before the wall and must still win the tie of
    // equal depths now that one mesh holds both.
    std::vector<std::pair<float, std::pair<const draw_part*, bool>>> order;
    // keep() already multiplied the world placement into local, hence the identity matrix when
    // baking. The pointers reach into frame_, which must stay untouched until the baking is done.
    for (const kept& k : items)
      for (const draw_part& p : k.parts) order.push_back({glm::length(vec3(p.local[3]) - eye), {&p, k.unlit}});
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Half the longest axis of the largest round part: one scaled by (2, 3, 2) gives 1.5.
    out.round_radius = 0.0f;
    for (const auto& [distance, part] : order)
      if (part.first->shape != primitive::box && part.first->shape != primitive::plane)
        out.round_radius = std::max(out.round_radius, 0.5f * std::max({glm::length(vec3(part.first->local[0])),
                                                                       glm::length(vec3(part.first->local[1])),
                                                                       glm::length(vec3(part.first->local[2]))}));
    for (int l = 0; l < detail_levels; ++l) {
      out.meshes[l] = colored_mesh{};
      for (const auto& [distance, part] : order)
        bake_parts(std::span(part.first, 1), glm::mat4(1.0f), part.second, look, shapes[l], out.meshes[l]);
    }
    // Starts inside out so that the first vertex sets both bounds.
    out.low = vec3(1e30f), out.high = vec3(-1e30f);
    for (const colored_vertex& v : out.meshes[0].vertices)
      out.low = glm::min(out.low, v.position), out.high = glm::max(out.high, v.position);
    // One counter serves all cells, so a cell dropped and later recreated does not repeat an
    // earlier revision.
    out.revision = ++revision_;
  }
  frame_.clear();
}

}  // namespace platform
