/*
 * Turns a loaded scene into a flat plan seen from above. One pass over the scene's objects sorts
 * their components into terrains, solids, props, cover points, markings and characters. What was
 * found then decides the rectangle of ground to show, and that fixes the grid's size and scale.
 * Only after this can the grid be filled, first with heights of ground and water, then with what
 * the rifle may aim at and see, found by casting rays. World x and z become the plan's two axes,
 * and y serves as height.
 */
#include "tools/levels/level_map.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/collider.h"
#include "engine/components/visual.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "game/player/UI_wan_jia.h"

namespace tools {

using engine::vec2;
using engine::vec3;

namespace {

// Marks a grid cell without ground or water. Every ordered comparison with it is false, which
// read_ground relies on when it looks for the highest terrain.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();

/// The game's characters by the class that drives them.
struct character_class {
  std::string_view name;
  walker_kind kind;
  bool watcher;
};
constexpr character_class character_classes[] = {
    {"jing_wei", walker_kind::guard, true},
    {"TU_guai_wu__zhu_yao_mu_biao", walker_kind::main_target, true},
    {"jin_wei_GAO_KONG", walker_kind::high_guard, false},
    {"ju_ji_shou", walker_kind::sniper, false},
    {"xun_luo_guai_wu", walker_kind::enemy, true},
    {"P_T_guai_wu_1_9", walker_kind::enemy, true},
    {"guai_wu_JIAO_ben", walker_kind::enemy, true},
    {"zhong_jia_bing", walker_kind::enemy, true},
    {"zhong_dong_guai", walker_kind::enemy, true},
    {"zhu_yao_mu_biao_guai", walker_kind::main_target, true},
    {"ji_chang_guai_wu", walker_kind::enemy, false},
    {"you_jun", walker_kind::ally, false},
    {"nv_zhu_jue_1_9", walker_kind::heroine, false},
    {"nv_zhu_jiao_1", walker_kind::heroine, false},
    {"zhi_sheng_ji", walker_kind::helicopter, false},
};

// Matches the component's class name exactly. Null means the component drives no character, and
// read_level_map then passes over it.
const character_class* character_of(const engine::component& c) {
  for (const character_class& k : character_classes)
    if (c.info().name == k.name) return &k;
  return nullptr;
}

/// A public field as the state dump shows it; null when the class has no such field.
nlohmann::json field_value(const engine::component& c, std::string_view name) {
  const engine::field_info* f = c.info().field(name);
  // A missing field becomes JSON null, which referenced_points drops as not being a string and
  // which does not compare equal to false.
  return f ? f->read(&c) : nlohmann::json();
}

/// The positions of the objects a reference field (one or a list) points at.
std::vector<vec3> referenced_points(const engine::scene& s, const engine::component& c, std::string_view field) {
  // The field reads as an object path or an array of paths. Anything that is not a string is
  // skipped, so a missing field gives an empty list.
  const nlohmann::json v = field_value(c, field);
  std::vector<vec3> out;
  const auto add = [&](const nlohmann::json& path) {
    if (!path.is_string()) return;
    // A path that leads to no object is left out, so the result can be shorter than the field's
    // list.
    if (const engine::object* o = s.find_path(path.get<std::string>())) out.push_back(o->position());
  };
  if (v.is_array())
    for (const auto& p : v) add(p);
  else
    add(v);
  return out;
}

/// The convex outline of points on the ground (gift wrapping; a box has eight corners).
std::vector<vec2> hull(std::vector<vec2> p) {
  std::sort(p.begin(), p.end(), [](vec2 a, vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  const auto cross = [](vec2 o, vec2 a, vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
  std::vector<vec2> h(p.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
    h[k++] = p[i];
  }
  // The last sorted point already ends the lower chain, so the way back starts one before it. The
  // bound t keeps the popping from eating into the lower chain.
  for (std::size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 0) --k;
    h[k++] = p[i - 1];
  }
  // The way back ends on the first point again; k - 1 leaves that repeat out.
  h.resize(k - 1);
  return h;
}

// Objects with these tags never become solids. Those tagged yi_wai_wu are picked up as props in
// read_level_map instead.
bool body_part_or_prop(const engine::object& o) {
  const std::string& t = o.tag();
  return t == "ren" || t == "ren_T" || t == "ren_G" || t == "yi_wai_wu";
}

// Gives a solid only for an enabled, fixed, touchable collider on an active object. Height fields
// are turned away because read_level_map keeps them as terrain.
std::optional<map_solid> solid_of(const engine::collider& c) {
  const engine::object& o = c.owner();
  if (c.trigger || c.dynamic || c.shape == "height_field" || !c.enabled || !o.active() || body_part_or_prop(o))
    return std::nullopt;
  const glm::mat4 m = o.world_matrix();
  map_solid out;
  out.blocks = c.nav_obstacle;
  // Whatever is not a box is marked round, but its outline is still that of the box round the
  // shape.
  out.round = c.shape != "box";
  vec3 half = c.size * 0.5f;
  if (c.shape == "sphere") half = vec3(c.radius);
  if (c.shape == "capsule") half = vec3(c.radius, c.height * 0.5f, c.radius);
  std::vector<vec2> corners;
  out.bottom = std::numeric_limits<float>::max();
  out.top = std::numeric_limits<float>::lowest();
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the signs of x, y and z: i = 5 gives +x, -y, +z, and 0 to 7 reach
    // each corner once.
    const vec3 local = c.center + vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
    // The corners are transformed one by one, so a turned or tilted collider keeps its true
    // outline and height range.
    const vec3 w = vec3(m * glm::vec4(local, 1.0f));
    corners.push_back({w.x, w.z});
    out.bottom = std::min(out.bottom, w.y);
    out.top = std::max(out.top, w.y);
  }
  out.outline = hull(std::move(corners));
  // Without a visual the solid keeps the default grey of map_solid.
  if (const auto* v = o.get<engine::visual>()) out.color = v->color;
  return out;
}

view_limits rifle_view(const game::UI_wan_jia& rig) {
  // The rig's own answer, from the mission table, for this scene and level code.
  const game::view_set& set = rig.level_view();
  view_limits v;
  v.yaw_min = static_cast<float>(set.yaw_min);
  v.yaw_max = static_cast<float>(set.yaw_max);
  v.pitch_min = set.pitch_min;
  v.pitch_max = set.pitch_max;
  v.start_pitch = set.start_pitch;
  v.start_yaw = set.start_yaw;
  return v;
}

// The grid's size, scale and origin must be set before this is called, since they place each cell
// in the world.
void read_ground(const engine::scene& s, const std::vector<const engine::collider*>& terrains, level_map& out) {
  map_grid& g = out.grid;
  const std::size_t n = static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height);
  g.ground.assign(n, nan);
  g.water.assign(n, nan);
  for (int y = 0; y < g.height; ++y)
    for (int x = 0; x < g.width; ++x) {
      const vec2 w = g.world_at(x, y);
      float h = nan;
      for (const engine::collider* t : terrains) {
        const float th = t->terrain_height(w.x, w.y);
        // Keeps the highest terrain. Written as a negation so that the first finite height
        // replaces NaN: heights of 3 and then 2 leave 3.
        if (std::isfinite(th) && !(h >= th)) h = th;
      }
      g.ground[g.index(x, y)] = h;
    }
  for (const auto& o : s.objects()) {
    const auto* v = o->destroyed() ? nullptr : o->get<engine::visual>();
    if (!v || v->shape != "water" || !o->active()) continue;
    // The water's sheet in its own frame: a rectangle of size.x by size.z round its position.
    const glm::mat4 to_local = glm::inverse(o->world_matrix());
    const float level = o->position().y;
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const vec2 w = g.world_at(x, y);
        // Taking off the offset centres the sheet on zero, so a size.x of 10 covers local x from
        // -5 to 5. Where sheets overlap, the one later in the scene's list wins.
        const vec3 l = vec3(to_local * glm::vec4(w.x, level, w.y, 1.0f)) - v->offset;
        if (std::abs(l.x) <= v->size.x * 0.5f && std::abs(l.z) <= v->size.z * 0.5f) g.water[g.index(x, y)] = level;
      }
  }
}

/// Which ground the rifle's centre may be turned onto, and of that which it sees past what stands
/// in the way. The surface is found from above, so a roof or a wall top counts as the ground there.
void read_view(const engine::scene& s, const engine::quat& to_look_frame, level_map& out) {
  map_grid& g = out.grid;
  g.view.assign(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height), 0);
  const view_limits& v = out.view;
  // Blocks of two pixels: the picture cannot show finer, and it halves the rays.
  constexpr int block = 2;
  for (int y = 0; y < g.height; y += block)
    for (int x = 0; x < g.width; x += block) {
      const vec2 w = g.world_at(x, y);
      // Looks straight down from y = 2000 to y = -2000.
      const auto top = s.ray_first(vec3(w.x, 2000.0f, w.y), vec3(0.0f, -1.0f, 0.0f), 4000.0f);
      if (!top) continue;
      const vec3 to_point = top->point - out.eye;
      const float distance = glm::length(to_point);
      // Points almost at the eye are skipped, which also keeps the division below away from zero.
      if (distance < 0.5f) continue;
      // The limits are angles in the frame of the rig's parent, so the world direction is turned
      // into that frame before it is compared.
      const vec3 d = to_look_frame * (to_point / distance);
      // Rounding can push d.y slightly past 1, where asin gives NaN, hence the clamp. The minus
      // sign makes looking down positive: d.y = -0.5 is a pitch of 30 degrees.
      const float pitch = -glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
      // Yaw is 0 along +z and 90 along +x, and lies between -180 and 180.
      const float yaw = glm::degrees(std::atan2(d.x, d.z));
      if (pitch < v.pitch_min || pitch > v.pitch_max || yaw < v.yaw_min || yaw > v.yaw_max) continue;
      const auto first = s.ray_first(out.eye, to_point, distance + 1.0f);
      // A hit just short of the point counts as the point itself. The allowance is 0.3 up to a
      // distance of 75 and grows after that, to 2 at a distance of 500.
      const bool seen = !first || first->distance >= distance - std::max(0.3f, distance * 0.004f);
      for (int by = y; by < std::min(y + block, g.height); ++by)
        for (int bx = x; bx < std::min(x + block, g.width); ++bx) g.view[g.index(bx, by)] = seen ? 2 : 1;
    }
}

}  // namespace

// Clears the result first, so nothing from an earlier reading survives. After an error it may be
// partly filled and should not be drawn.
std::string read_level_map(engine::scene& s, int longest_side, bool whole, level_map& out) {
  out = level_map{};
  const game::UI_wan_jia* rig = s.find_component<game::UI_wan_jia>();
  if (!rig || !rig->wan_jia_mo_xing) return "the scene has no rifle rig (UI_wan_jia with wan_jia_mo_xing)";
  const engine::object* body = rig->wan_jia_mo_xing.get();
  const engine::object* eye = rig->she_ying_ji ? rig->she_ying_ji.get() : body;
  out.eye = eye->position();
  out.view = rifle_view(*rig);
  // Without a parent the identity rotation is used, and world directions serve as they are.
  const engine::quat to_look_frame =
      glm::inverse(body->parent() ? body->parent()->rotation() : engine::quat(1.0f, 0.0f, 0.0f, 0.0f));

  std::vector<const engine::collider*> terrains;
  // Starts inside out, with lo above hi, so the first point sets both. If nothing is ever added it
  // stays that way, which is tested further down.
  vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  const auto grow = [&](vec3 p) {
    lo = glm::min(lo, vec2(p.x, p.z));
    hi = glm::max(hi, vec2(p.x, p.z));
  };
  for (const auto& o : s.objects()) {
    if (o->destroyed()) continue;
    for (const auto& c : o->components()) {
      if (const auto* col = dynamic_cast<const engine::collider*>(c.get())) {
        // A height field that is disabled or inactive falls through to solid_of, which refuses it,
        // so it leaves no trace on the map.
        if (col->shape == "height_field" && col->enabled && o->active()) {
          terrains.push_back(col);
        } else if (auto solid = solid_of(*col)) {
          out.solids.push_back(std::move(*solid));
        } else if (o->tag() == "yi_wai_wu" && o->active() && !col->trigger) {
          out.props.push_back({o->name(), o->position()});
        }
        continue;
      }
      // Taken whether or not the object is active, unlike the characters below.
      if (c->info().name == "zhan_dou_dian_shu_xing") out.cover_points.push_back(o->position());
      if (const auto* v = dynamic_cast<const engine::visual*>(c.get()); v && v->shape == "plane" && o->active()) {
        const glm::mat4 m = o->world_matrix();
        map_marking mark;
        // The corners run round the rectangle in order; another order would make the outline cross
        // itself.
        for (const vec2 corner : {vec2(-0.5f, -0.5f), vec2(0.5f, -0.5f), vec2(0.5f, 0.5f), vec2(-0.5f, 0.5f)}) {
          const vec3 w = vec3(m * glm::vec4(v->offset + vec3(corner.x * v->size.x, 0.0f, corner.y * v->size.z), 1.0f));
          mark.outline.push_back({w.x, w.z});
        }
        mark.color = v->color;
        out.markings.push_back(std::move(mark));
      }
      const character_class* k = character_of(*c);
      if (!k || !o->active()) continue;
      map_walker w;
      w.name = o->name();
      w.kind = k->kind;
      // Only an explicit false changes the kind. A class without the field reads as null and stays
      // a main target.
      if (k->kind == walker_kind::main_target && field_value(*c, "mu_biao") == false) w.kind = walker_kind::high_value;
      w.position = o->position();
      w.forward = o->forward();
      w.watcher = k->watcher;
      // A helicopter's route is the way it flies in, to the point where it hovers.
      w.route = referenced_points(s, *c, k->kind == walker_kind::helicopter ? "dian_wei_qian" : "xun_luo_lu_xian");
      w.cover = referenced_points(s, *c, "duo_bi_dian_zhan");
      w.post = referenced_points(s, *c, "zhan_dou_wei_zi");
      out.walkers.push_back(std::move(w));
    }
  }
  // The level's own ground: round the post, the characters, where they go and the props; the
  // whole terrain when asked, or when the scene has no one in it.
  const bool anyone = !out.walkers.empty() || !out.props.empty();
  if (anyone && !whole) {
    // Each point claims 15 units on every side: one at x 10, z 20 stretches the map over x -5 to
    // 25 and z 5 to 35.
    const vec3 margin(15.0f, 0.0f, 15.0f);
    const auto around = [&](vec3 p) {
      grow(p - margin);
      grow(p + margin);
    };
    around(out.eye);
    for (const map_walker& w : out.walkers) {
      around(w.position);
      for (const auto* list : {&w.route, &w.cover, &w.post})
        for (vec3 p : *list) around(p);
    }
    for (const map_prop& p : out.props) around(p.position);
  } else {
    for (const engine::collider* t : terrains) {
      const auto [a, b] = t->world_bounds();
      grow(a);
      grow(b);
    }
  }
  // Still inside out: no terrain was there to measure. A square reaching 30 units each way round
  // the eye is used then, widened to take in the solids and characters.
  if (lo.x > hi.x) {
    grow(out.eye - vec3(30.0f));
    grow(out.eye + vec3(30.0f));
    for (const map_solid& m : out.solids)
      for (vec2 p : m.outline) grow(vec3(p.x, 0.0f, p.y));
    for (const map_walker& w : out.walkers) grow(w.position);
  }
  const vec2 size = hi - lo;
  // Phrased as a negation so that a NaN size is refused as well as an empty one.
  if (!(size.x > 0.0f && size.y > 0.0f)) return "the scene has no ground to draw";
  map_grid& g = out.grid;
  // The longer side sets the scale for both axes: 200 by 100 metres at 1600 pixels gives 0.125
  // metres a pixel and a grid of 1600 by 800.
  g.metres_per_pixel = std::max(size.x, size.y) / static_cast<float>(std::max(16, longest_side));
  g.width = std::max(1, static_cast<int>(std::ceil(size.x / g.metres_per_pixel)));
  g.height = std::max(1, static_cast<int>(std::ceil(size.y / g.metres_per_pixel)));
  g.x_min = lo.x;
  g.z_max = hi.y;
  read_ground(s, terrains, out);
  read_view(s, to_look_frame, out);
  // Low pieces first, so a roof is drawn over the yard beneath it.
  std::stable_sort(out.solids.begin(), out.solids.end(), [](const map_solid& a, const map_solid& b) { return a.top < b.top; });
  return "";
}

}  // namespace tools
