#pragma once
// The six sides of what a camera sees, so parts wholly outside it are never sent to the driver: a
// software rasteriser still transforms, clips and bins every triangle it is given.
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

class view_frustum {
 public:
  /// The frustum of a view-projection matrix (OpenGL clip space, depth from -w to w).
  explicit view_frustum(const glm::mat4& view_projection);
  /// True when the sphere lies wholly outside one of the sides (a sphere that only touches one is kept).
  [[nodiscard]] bool outside(glm::vec3 centre, float radius) const;

 private:
  // Each plane (n, d) with |n| = 1 and n . p + d >= 0 inside: left, right, bottom, top, near, far.
  glm::vec4 planes_[6];
};

}  // namespace platform
