/*
 * Turns named objects and world points into canvas coordinates. An object with a ui_rect answers
 * with its pivot point; one without has its aim point projected through the main camera. When a
 * lookup returns false, `out` is left unwritten.
 */
#include "engine/scene/screen_point.h"

#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/ui_rect.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"

namespace engine {

vec3 aim_point_of(const object& o) {
  // A collider whose id is 0 is passed over, so the search goes on to the children and then the
  // plain position.
  if (const auto* c = o.get<collider>(); c && c->id() != 0) {
    const auto [lo, hi] = c->world_bounds();
    return (lo + hi) * 0.5f;
  }
  if (const auto* c = o.get_in_children<collider>(); c && c->id() != 0) {
    const auto [lo, hi] = c->world_bounds();
    return (lo + hi) * 0.5f;
  }
  return o.position();
}

bool canvas_point_of(world& w, vec3 point, vec2& out) {
  const camera* cam = camera::main_of(w.current_scene());
  if (!cam) return false;
  // The view is drawn in the screen's shape, which is the shape of the canvas part it shows.
  const vec4 view = w.canvas_view;
  const glm::vec4 clip = cam->projection(view.z / view.w) * cam->view_matrix() * glm::vec4(point, 1.0f);
  if (clip.w <= 0) return false;
  // A clip ratio of 0.5 becomes 0.75 of the view: with view.x 0 and view.z 1920, x is 1440.
  out = vec2(view.x + (clip.x / clip.w * 0.5f + 0.5f) * view.z, view.y + (clip.y / clip.w * 0.5f + 0.5f) * view.w);
  return true;
}

bool screen_point_of(world& w, const std::string& name, vec2& out) {
  object* o = w.current_scene().find(name);
  if (!o) return false;
  if (const auto* r = o->get<ui_rect>()) {
    out = r->canvas_position();
    return true;
  }
  return canvas_point_of(w, aim_point_of(*o), out);
}

}  // namespace engine
