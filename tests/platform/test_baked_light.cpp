#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/baked_light.h"

namespace {

using engine::vec2;
using engine::vec3;

engine::outdoor_look noon() {
  engine::outdoor_look l;
  l.sun_direction = vec3(0, 1, 0);
  l.sun_color = vec3(0.8f);
  l.sky_ambient = vec3(0.3f);
  l.ground_ambient = vec3(0.1f);
  return l;
}

TEST(BakedLight, FlatGroundIsPatchedGreyWithinItsRange) {
  float lo = 10.0f, hi = -10.0f;
  for (int x = 0; x < 60; ++x)
    for (int z = 0; z < 60; ++z) {
      const vec3 s = platform::ground_shade(vec2(x * 0.9f - 20.0f, z * 1.3f + 5.0f), vec3(0, 1, 0));
      ASSERT_FLOAT_EQ(s.x, s.y);
      ASSERT_FLOAT_EQ(s.y, s.z);
      lo = std::min(lo, s.x), hi = std::max(hi, s.x);
    }
  EXPECT_GE(lo, 0.78f);
  EXPECT_LE(hi, 1.22f);
  // Patches, not one flat shade.
  EXPECT_GT(hi - lo, 0.15f);
}

TEST(BakedLight, SlopesTurnToBareEarth) {
  const vec2 at(12.5f, -3.0f);
  const vec3 flat = platform::ground_shade(at, vec3(0, 1, 0));
  // Past about 49 degrees from upright the earth tint is whole.
  const vec3 steep = platform::ground_shade(at, glm::normalize(vec3(1, 0.8f, 0)));
  EXPECT_NEAR(steep.x / flat.x, 1.15f, 1e-4f);
  EXPECT_NEAR(steep.y / flat.y, 0.95f, 1e-4f);
  EXPECT_NEAR(steep.z / flat.z, 0.70f, 1e-4f);
  // A gentle slope keeps the grass.
  EXPECT_EQ(platform::ground_shade(at, glm::normalize(vec3(0.1f, 1, 0))), flat);
}

TEST(BakedLight, TerrainIsPlacedAndLitWhereItLies) {
  // Two cells of flat ground: the same field placed elsewhere takes the patches of where it now
  // lies, lit by the sun straight above.
  const std::vector<float> heights(3 * 2, 1.0f);
  const platform::mesh_data field = platform::terrain_mesh(3, 2, 4.0f, heights);
  const engine::vec4 grass(0.4f, 0.5f, 0.2f, 1.0f);
  const engine::outdoor_look look = noon();
  for (const vec3 position : {vec3(0.0f), vec3(37.0f, -2.0f, 11.5f)}) {
    const platform::colored_mesh baked = platform::bake_terrain(field, position, grass, look);
    ASSERT_EQ(baked.vertices.size(), field.vertices.size());
    EXPECT_EQ(baked.indices, field.indices);
    for (std::size_t i = 0; i < field.vertices.size(); ++i) {
      const vec3 w = field.vertices[i].position + position;
      EXPECT_EQ(baked.vertices[i].position, w);
      const vec3 want = vec3(grass) * platform::ground_shade(vec2(w.x, w.z), vec3(0, 1, 0)) * (0.8f + 0.3f);
      EXPECT_NEAR(baked.vertices[i].color.x, want.x, 1e-5f);
      EXPECT_NEAR(baked.vertices[i].color.y, want.y, 1e-5f);
      EXPECT_NEAR(baked.vertices[i].color.z, want.z, 1e-5f);
    }
  }
}

TEST(BakedLight, GroundFacingAwayFromTheSunHasOnlyAmbientLight) {
  // A wall of ground facing +x under a sun in the west (-x): no direct light, half sky, half ground.
  const platform::mesh_data wall{{{vec3(0), vec3(1, 0, 0)}, {vec3(0, 1, 0), vec3(1, 0, 0)}, {vec3(0, 0, 1), vec3(1, 0, 0)}},
                                 {0, 1, 2}};
  engine::outdoor_look look = noon();
  look.sun_direction = vec3(-1, 0, 0);
  const platform::colored_mesh baked = platform::bake_terrain(wall, vec3(0), engine::vec4(1), look);
  const vec3 shade = platform::ground_shade(vec2(0), vec3(1, 0, 0));
  EXPECT_NEAR(baked.vertices[0].color.x, shade.x * 0.2f, 1e-5f);
  EXPECT_NEAR(baked.vertices[0].color.z, shade.z * 0.2f, 1e-5f);
}

}  // namespace
