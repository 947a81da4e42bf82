/*
 * Builds a view_frustum from projection times view and asks it about spheres around the camera.
 * One that crosses an edge must be kept, or things would vanish while still partly visible.
 */
#include "platform/view_frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

// A camera at the origin looking down +z (the game's forward), 60 degrees high at 16:9, 0.1 to 500.
glm::mat4 camera() {
  const glm::mat4 view = glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  return glm::perspective(glm::radians(60.0f), 16.0f / 9.0f, 0.1f, 500.0f) * view;
}

TEST(ViewFrustum, DropsOnlyWhatLiesWhollyOutsideTheView) {
  const platform::view_frustum view(camera());
  struct sphere {
    const char* where;
    glm::vec3 centre;
    float radius;
    bool outside;
  };
  // At z = 50 the view reaches 50 * 0.5774 * 16 / 9, about 51.3, to the left. The straddling
  // sphere's centre lies half a unit beyond that, so its radius of 1 brings it back in.
  const sphere cases[] = {
      {"straight ahead", {0, 0, 50}, 1, false},
      {"behind the camera", {0, 0, -5}, 1, true},
      {"behind, but big enough to reach past the eye", {0, 0, -0.5f}, 1, false},
      {"far off to the right", {200, 0, 50}, 1, true},
      {"off to the left, straddling the edge", {-50 * 16.0f / 9.0f * 0.5774f - 0.5f, 0, 50}, 1, false},
      {"high above the view", {0, 80, 50}, 1, true},
      {"beyond the far plane", {0, 0, 510}, 1, true},
      {"across the far plane", {0, 0, 500.5f}, 1, false},
      {"nearer than the near plane and small", {0, 0, 0.05f}, 0.01f, true},
  };
  for (const sphere& s : cases) EXPECT_EQ(view.outside(s.centre, s.radius), s.outside) << s.where;
}

}  // namespace
