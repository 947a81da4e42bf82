#pragma once
// A camera: the view the platform renders from its object's pose.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class camera : public component_of<camera> {
 public:
  static void describe(class_builder<camera>& b);

  float field_of_view = 60.0f;  // vertical, degrees
  float near_clip = 0.3f;
  float far_clip = 2000.0f;
  /// The main camera is the one the screen shows and the shot aims along.
  bool main = false;
  /// Among several shown cameras the highest depth draws last (on top).
  int depth = 0;
  vec4 clear_color{0.55f, 0.7f, 0.9f, 1.0f};

  /// World to view space. Cameras look along +z with +x to the right; the view mirrors z so that
  /// the usual right-handed projection (looking down -z) applies.
  glm::mat4 view_matrix() const;
  /// View to clip space for a screen of that width/height ratio.
  glm::mat4 projection(float aspect) const;

  /// The shown main camera of the scene (or the first shown camera), or nullptr.
  static camera* main_of(const scene& s);
};

}  // namespace engine
