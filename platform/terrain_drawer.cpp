#include "platform/terrain_drawer.h"

#include <cmath>

#include "platform/baked_light.h"

namespace platform {

using engine::vec3;

namespace {
// The far ground may stray from the true surface by this many pixels on the screen.
constexpr float terrain_error_pixels = 1.0f;
}  // namespace

void terrain_drawer::draw(const std::vector<engine::terrain_item>& terrains, const engine::outdoor_look& look,
                          vec3 eye, float per_metre) {
  // The view rests: the eye has not moved and the zoom has not changed since the last frame.
  const bool resting = glm::length(eye - last_eye_) < 0.25f && std::abs(per_metre - last_per_metre_) < 0.01f * per_metre;
  for (auto& [key, e] : fields_) e.seen = false;
  for (const engine::terrain_item& t : terrains) {
    if (!t.heights) continue;
    field& e = fields_[t.key];
    if (e.samples != t.heights->size()) {
      e.samples = t.heights->size();
      e.shape = terrain_mesh(t.columns, t.rows, t.cell_size, *t.heights);
      e.baked = false;
    }
    // Height fields follow their object's position only, as the collider does.
    if (!e.baked || e.position != t.position || e.color != t.color || !same_baked_light(e.light, look)) {
      e.position = t.position;
      e.color = t.color;
      e.light = look;
      e.baked_shape = bake_terrain(e.shape, t.position, t.color, look);
      e.mesh.upload(e.baked_shape);
      e.baked = true;
      e.seen_ready = false;
    }
    e.seen = true;
    // The lighter mesh holds for the eye and the magnification it was made for; a view that has
    // moved on draws the whole mesh until it rests again.
    const auto seen_holds = [&] {
      return e.seen_ready && glm::length(eye - e.seen_eye) < 4.0f && per_metre > 0.8f * e.seen_per_metre &&
             per_metre < 1.25f * e.seen_per_metre;
    };
    if (!seen_holds() && resting && per_metre > 0.0f) {
      const mesh_data lighter = terrain_mesh_seen_from(t.columns, t.rows, t.cell_size, *t.heights, eye - t.position,
                                                       terrain_error_pixels / per_metre, 0.005f, 16);
      e.seen_mesh.upload(colored_mesh{e.baked_shape.vertices, lighter.indices});
      e.seen_ready = true;
      e.seen_eye = eye;
      e.seen_per_metre = per_metre;
    }
    (seen_holds() ? e.seen_mesh : e.mesh).draw();
  }
  std::erase_if(fields_, [](const auto& kv) { return !kv.second.seen; });
  last_eye_ = eye;
  last_per_metre_ = per_metre;
}

void terrain_drawer::clear() { fields_.clear(); }

}  // namespace platform
