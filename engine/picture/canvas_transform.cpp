#include "engine/picture/canvas_transform.h"

#include <cmath>

#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"

namespace engine {

namespace {
constexpr float two_pi = 6.28318530718f;
}

canvas_transform canvas_transform::about(vec2 pivot, vec2 scale, float degrees) {
  const float a = degrees * (two_pi / 360.0f);
  const float c = std::cos(a), s = std::sin(a);
  canvas_transform t;
  t.x_axis = vec2(c, s) * scale.x;
  t.y_axis = vec2(-s, c) * scale.y;
  t.origin = pivot - t.apply_direction(pivot);
  return t;
}

canvas_transform canvas_transform::operator*(const canvas_transform& inner) const {
  canvas_transform t;
  t.x_axis = apply_direction(inner.x_axis);
  t.y_axis = apply_direction(inner.y_axis);
  t.origin = apply(inner.origin);
  return t;
}

canvas_transform canvas_transform::inverse() const {
  const float d = determinant();
  if (d == 0.0f || !std::isfinite(d)) return {};
  canvas_transform t;
  t.x_axis = vec2(y_axis.y, -x_axis.y) / d;
  t.y_axis = vec2(-y_axis.x, x_axis.x) / d;
  t.origin = -t.apply_direction(origin);
  return t;
}

bool canvas_transform::is_identity() const {
  return x_axis == vec2(1.0f, 0.0f) && y_axis == vec2(0.0f, 1.0f) && origin == vec2(0.0f);
}

canvas_transform placement_of(const object& o) {
  canvas_transform t;
  // Only UI objects place UI: a 3D parent's pose (the rig's) has no meaning on the canvas.
  for (const object* p = &o; p; p = p->parent()) {
    const auto* r = p->get<ui_rect>();
    if (!r) continue;
    // The player's size for touch controls scales them as their own scale would.
    const vec3 s = p->local_scale() * r->layout_scale();
    const quat q = p->local_rotation();
    const bool unturned = q == quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (unturned && s.x == 1.0f && s.y == 1.0f) continue;  // the usual case
    const float degrees = unturned ? 0.0f : p->local_euler_angles().z;
    // Walking up, each parent's placement applies after its child's.
    t = canvas_transform::about(r->canvas_position(), vec2(s.x, s.y), degrees) * t;
  }
  return t;
}

}  // namespace engine
