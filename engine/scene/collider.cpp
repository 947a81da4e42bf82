/*
 * Turns a collider's fields into a shape at world scale, keeps the physics world's copy in step
 * with the object, and offers the shape to navigation. Validation looks at the raw fields first
 * and then at the scaled shape, and attaching repeats it before registering with the physics and
 * the scene. A zero id_ means the collider is not registered, which turns syncing and detaching
 * into no-ops. The synced_ members remember what the physics was last told, so unchanged state is
 * not sent again.
 */
#include "engine/scene/collider.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_world.h"

namespace engine {

void collider::describe(class_builder<collider>& b) {
  b.field("shape", &collider::shape)
      .field("center", &collider::center)
      .field("size", &collider::size)
      .field("radius", &collider::radius)
      .field("height", &collider::height)
      .field("trigger", &collider::trigger)
      .field("dynamic", &collider::dynamic)
      .field("nav_obstacle", &collider::nav_obstacle)
      .field("columns", &collider::columns)
      .field("rows", &collider::rows)
      .field("cell_size", &collider::cell_size)
      .field("heights", &collider::heights);
}

namespace {

// Larger than any level's ground or wall, small enough that the physics' float arithmetic on it
// (squares, products of two sizes) stays finite.
constexpr float max_world_size = 100000.0f;

bool sane_size(float v) { return std::isfinite(v) && v > 0.0f && v <= max_world_size; }

std::string fmt_number(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
  return text;
}

std::string bad_size(const char* field, float world_value) {
  return "field \"" + std::string(field) + "\": at world scale it is " + fmt_number(world_value) +
         ", not a size above 0 and up to " + fmt_number(max_world_size);
}

}  // namespace

std::string collider::validate() const {
  if (shape == "box") {
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) return "a box needs a positive size";
  } else if (shape == "sphere" || shape == "capsule") {
    if (radius <= 0) return "needs a positive radius";
    if (shape == "capsule" && height <= 0) return "a capsule needs a positive height";
  } else if (shape == "height_field") {
    if (columns < 2 || rows < 2) return "a height field needs at least 2 columns and 2 rows";
    // Widening before the multiplication keeps large counts from overflowing int: 70000 x 70000
    // would not fit in 32 bits.
    if (static_cast<long long>(columns) * rows != static_cast<long long>(heights.size()))
      return "a height field needs columns x rows heights (" + std::to_string(columns) + " x " +
             std::to_string(rows) + ", got " + std::to_string(heights.size()) + ")";
    if (cell_size <= 0) return "a height field needs a positive cell_size";
  } else {
    return "unknown shape \"" + shape + "\" (box, sphere, capsule, height_field)";
  }
  // The shape name must be known by this point, because world_shape() treats every name it does
  // not recognise as a height field.
  return world_shape_problem();
}

shape_desc collider::world_shape() const {
  // A mirrored object has negative scale; the absolute value keeps its sizes positive.
  const vec3 s = glm::abs(owner().lossy_scale());
  shape_desc d;
  if (shape == "box") {
    d.kind = shape_kind::box;
    d.half_extents = size * s * 0.5f;
  } else if (shape == "sphere") {
    d.kind = shape_kind::sphere;
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at scale (1,
    // 3, 2) becomes 1.5.
    d.radius = radius * std::max({s.x, s.y, s.z});
  } else if (shape == "capsule") {
    d.kind = shape_kind::capsule;
    // The wider of x and z sets the radius and y alone the height: radius 0.5 and height 2 at
    // scale (2, 3, 1) give 1 and 6.
    d.radius = radius * std::max(s.x, s.z);
    d.height = height * s.y;
  } else {
    // Height fields ignore the object's scale; terrain_height() and add_to_navigation() read the
    // same unscaled values, so all three agree.
    d.kind = shape_kind::height_field;
    d.columns = columns;
    d.rows = rows;
    d.cell_size = cell_size;
    d.heights = heights;
  }
  return d;
}

std::string collider::world_shape_problem() const {
  // The raw fields may be fine while the object's scale (or a parent's) squashes the shape to
  // nothing or blows it past anything the physics can hold.
  const shape_desc d = world_shape();
  switch (d.kind) {
    case shape_kind::box:
      for (int axis = 0; axis < 3; ++axis)
        if (!sane_size(2.0f * d.half_extents[axis])) return bad_size("size", 2.0f * d.half_extents[axis]);
      break;
    case shape_kind::sphere:
      if (!sane_size(d.radius)) return bad_size("radius", d.radius);
      break;
    case shape_kind::capsule:
      if (!sane_size(d.radius)) return bad_size("radius", d.radius);
      if (!sane_size(d.height)) return bad_size("height", d.height);
      break;
    case shape_kind::height_field: {
      // The longer side has to fit as a whole: 257 samples at spacing 2 span 256 x 2 = 512. A NaN
      // cell_size slips past the comparison in validate() but is refused here.
      const float width = d.cell_size * static_cast<float>(std::max(d.columns, d.rows) - 1);
      if (!sane_size(d.cell_size) || !sane_size(width)) return bad_size("cell_size", width);
      for (float h : d.heights)
        if (!std::isfinite(h) || std::fabs(h) > max_world_size) return bad_size("heights", h);
      break;
    }
  }
  return "";
}

vec3 collider::world_center() const {
  const object& o = owner();
  // With w = 1 the object's translation applies as well as its rotation and scale.
  return vec3(o.world_matrix() * glm::vec4(center, 1.0f));
}

void collider::on_attach() {
  // A copy made in play under a squashed or huge parent can fail the check the loader made: such a
  // collider stays out of the physics world rather than take it down.
  if (id_ != 0 || !validate().empty()) return;
  const object& o = owner();
  const shape_desc d = world_shape();
  // Sample (0, 0) of a height field lies at the object's position, so center plays no part for
  // that shape.
  const vec3 pos = shape == "height_field" ? o.position() : world_center();
  // The pointer travels as user data, and the scene casts it back to a collider for ray hits and
  // trigger entries. The collider must therefore keep its address until on_detach().
  id_ = owner_scene().physics().add_collider(d, pos, o.rotation(), trigger, reinterpret_cast<std::uint64_t>(this));
  // Recording the serial first means the sync_pose() below does not resend the pose just given; it
  // only passes on a disabled or hidden state.
  synced_serial_ = o.world_serial();
  owner_scene().add_collider(*this);
  sync_pose();
}

void collider::on_detach() {
  if (id_ == 0) return;
  owner_scene().remove_collider(*this);
  owner_scene().physics().remove_collider(id_);
  id_ = 0;
}

void collider::sync_pose() {
  if (id_ == 0) return;
  const object& o = owner();
  const bool on = enabled && o.active();
  if (on != synced_enabled_) {
    owner_scene().physics().set_collider_enabled(id_, on);
    synced_enabled_ = on;
  }
  const std::uint64_t serial = o.world_serial();
  // An equal serial means the physics already has this pose. pose_came_from_physics() relies on
  // this test to keep a body's own movement from being sent back.
  if (serial == synced_serial_) return;
  synced_serial_ = serial;
  const vec3 pos = shape == "height_field" ? o.position() : world_center();
  owner_scene().physics().set_collider_pose(id_, pos, o.rotation());
}

std::pair<vec3, vec3> collider::world_bounds() const {
  if (id_ != 0) return owner_scene().physics().world_bounds(id_);
  // Without a physics entry the bounds shrink to a single point at the center.
  const vec3 c = world_center();
  return {c, c};
}

float collider::terrain_height(float x, float z) const {
  if (shape != "height_field" || columns < 2 || rows < 2) return std::numeric_limits<float>::quiet_NaN();
  const vec3 origin = owner().position();
  const float fx = (x - origin.x) / cell_size;
  const float fz = (z - origin.z) / cell_size;
  // The far edge itself still counts as inside: with 5 columns, fx = 4 is accepted.
  if (fx < 0 || fz < 0 || fx > columns - 1 || fz > rows - 1) return std::numeric_limits<float>::quiet_NaN();
  // Clamping to the last cell keeps c0 + 1 inside the row. With 5 columns, fx = 4 gives c0 = 3 and
  // tx = 1, which reads exactly the last sample.
  const int c0 = std::min(static_cast<int>(fx), columns - 2);
  const int r0 = std::min(static_cast<int>(fz), rows - 2);
  const float tx = fx - c0, tz = fz - r0;
  auto h = [&](int c, int r) { return heights[static_cast<std::size_t>(r) * columns + c]; };
  // Interpolates along x on two neighbouring rows, then along z between them. Rows (1, 3) and (5,
  // 7) with tx = 0.5 and tz = 0.25 give a = 2, b = 6 and a height of 3 above the origin.
  const float a = h(c0, r0) + (h(c0 + 1, r0) - h(c0, r0)) * tx;
  const float b = h(c0, r0 + 1) + (h(c0 + 1, r0 + 1) - h(c0, r0 + 1)) * tx;
  return origin.y + a + (b - a) * tz;
}

void collider::add_to_navigation(nav_geometry& geometry) const {
  const object& o = owner();
  if (trigger || !o.active() || !enabled) return;
  // Terrain is added before the next test, so dynamic and nav_obstacle have no effect on height
  // fields.
  if (shape == "height_field") {
    geometry.add_height_field(o.position(), columns, rows, cell_size, heights);
    return;
  }
  if (dynamic || !nav_obstacle) return;
  // The walk starts at the object itself and climbs through its parents, since a mover anywhere
  // above carries this collider along.
  for (const object* p = &o; p; p = p->parent())
    for (const auto& c : p->components())
      if (c->info().name == "rigid_body" || c->info().name == "nav_agent") return;  // it moves
  const auto [lo, hi] = world_bounds();
  if (shape == "box") {
    geometry.add_box(world_center(), o.rotation(), size * glm::abs(o.lossy_scale()) * 0.5f);
  } else {
    // Spheres and capsules enter navigation as their axis-aligned bounds, hence the identity
    // rotation; boxes above keep their own.
    geometry.add_box((lo + hi) * 0.5f, quat(1, 0, 0, 0), (hi - lo) * 0.5f);
  }
}

}  // namespace engine
