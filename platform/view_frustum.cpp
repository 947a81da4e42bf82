#include "platform/view_frustum.h"

#include <glm/geometric.hpp>

namespace platform {

view_frustum::view_frustum(const glm::mat4& m) {
  // Rows of the matrix (glm is column-major: m[col][row]); each side is row 3 plus or minus another row.
  const auto row = [&](int r) { return glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
  const glm::vec4 w = row(3);
  const glm::vec4 sides[6] = {w + row(0), w - row(0), w + row(1), w - row(1), w + row(2), w - row(2)};
  for (int i = 0; i < 6; ++i) {
    const float length = glm::length(glm::vec3(sides[i]));
    planes_[i] = length > 0.0f ? sides[i] / length : glm::vec4(0, 0, 0, 1);
  }
}

bool view_frustum::outside(glm::vec3 c, float r) const {
  for (const glm::vec4& p : planes_)
    if (glm::dot(glm::vec3(p), c) + p.w < -r) return true;
  return false;
}

}  // namespace platform
