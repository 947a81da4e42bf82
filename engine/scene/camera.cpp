/*
 * Registers a camera's fields, derives its view and projection matrices, and picks the camera a
 * scene is seen through.
 */
#include "engine/scene/camera.h"

#include "engine/core/object.h"
#include "engine/scene/scene.h"

namespace engine {

void camera::describe(class_builder<camera>& b) {
  b.field("field_of_view", &camera::field_of_view)
      .field("near_clip", &camera::near_clip)
      .field("far_clip", &camera::far_clip)
      .field("main", &camera::main)
      .field("depth", &camera::depth)
      .field("clear_color", &camera::clear_color);
}

glm::mat4 camera::view_matrix() const {
  // The inverse gives object space; the scale then flips z, so a point 5 units ahead goes from z =
  // 5 to z = -5.
  return glm::scale(glm::mat4(1.0f), vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(owner().world_matrix());
}

glm::mat4 camera::projection(float aspect) const {
  return glm::perspective(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

camera* camera::main_of(const scene& s) {
  camera* first = nullptr;
  for (const auto& o : s.objects()) {
    if (o->destroyed() || !o->active()) continue;
    if (auto* c = o->get<camera>(); c && c->enabled) {
      // A main camera wins wherever it stands in the list; otherwise the first usable one is kept.
      if (c->main) return c;
      if (!first) first = c;
    }
  }
  return first;
}

}  // namespace engine
