/*
 * Publishes the look of an object as seven named fields, then checks that the shape is a known one
 * and that a model has a path.
 */
#include "engine/components/visual.h"

namespace engine {

void visual::describe(class_builder<visual>& b) {
  b.field("shape", &visual::shape)
      .field("size", &visual::size)
      .field("offset", &visual::offset)
      .field("color", &visual::color)
      .field("model", &visual::model)
      .field("transparent", &visual::transparent)
      .field("unlit", &visual::unlit);
}

std::string visual::validate() const {
  // A new shape must be listed here too, or validation refuses it.
  static const char* shapes[] = {"box", "sphere", "capsule", "cylinder", "plane", "water", "terrain", "model"};
  for (const char* s : shapes)
    if (shape == s) return (shape == "model" && model.empty()) ? "a model visual needs a model path" : "";
  return "unknown shape \"" + shape + "\"";
}

}  // namespace engine
