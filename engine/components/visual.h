#pragma once
// What an object looks like: a primitive shape and colour, or a procedural model by asset path.
// "figure" models are characters the renderer poses from the animator's parameters.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class visual : public component_of<visual> {
 public:
  static void describe(class_builder<visual>& b);

  // "box", "sphere", "capsule", "cylinder", "plane", "water" (an open water surface of size.x by
  // size.z facing up), "terrain", "model"
  std::string shape = "box";
  vec3 size{1.0f};            // in the object's space
  vec3 offset{0.0f};
  vec4 color{0.7f, 0.7f, 0.7f, 1.0f};
  std::string model;          // asset path when shape is "model"
  bool transparent = false;   // markers and glass: drawn blended, after the solid world
  bool unlit = false;

  std::string validate() const override;
};

}  // namespace engine
