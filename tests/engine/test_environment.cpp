// The outdoor look: an environment rules its scene's light, sky and haze from its set-up until the
// next one is set up, and a look content gets wrong is refused with one line saying where.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/picture/picture_builder.h"
#include "test_world_fixture.h"

namespace {

using engine::vec3;

struct look_world : test_support::world_fixture {
  engine::picture_builder builder;
  engine::frame_picture picture;
  const std::optional<engine::outdoor_look>& shown() {
    frames(1);
    builder.fill(*w, picture);
    return picture.look;
  }
};

TEST(Environment, ALookRulesItsSceneFromItsSetUpUntilTheNextEvenAfterItsObjectGoes) {
  look_world t;
  EXPECT_FALSE(t.shown().has_value()) << "a scene without an environment leaves the sky to the presenter";

  ASSERT_EQ(t.add(R"({"objects": [{"name": "dusk", "components": {"environment": {
      "sun_elevation": 30, "sun_bearing": 90, "sky_horizon": [0.9, 0.5, 0.3], "fog_distance": 100}}}]})"),
            "");
  auto look = t.shown();
  ASSERT_TRUE(look.has_value());
  // Thirty degrees up, a quarter turn from +z toward +x.
  EXPECT_NEAR(look->sun_direction.x, std::cos(glm::radians(30.0f)), 1e-5f);
  EXPECT_NEAR(look->sun_direction.y, 0.5f, 1e-5f);
  EXPECT_NEAR(look->sun_direction.z, 0.0f, 1e-5f);
  EXPECT_EQ(look->sky_horizon, vec3(0.9f, 0.5f, 0.3f));
  // At the fog distance the haze has taken half of a colour.
  const vec3 half = look->seen_from(vec3(0.0f), 100.0f);
  EXPECT_NEAR(half.x, 0.5f * look->fog_color.x, 1e-4f);

  // The level's group goes at the settlement; its sky stays.
  t.scene().destroy(*t.scene().find("dusk"));
  look = t.shown();
  ASSERT_TRUE(look.has_value());
  EXPECT_EQ(look->sky_horizon, vec3(0.9f, 0.5f, 0.3f));

  ASSERT_EQ(t.add(R"({"objects": [{"name": "night", "components": {"environment": {
      "sky_horizon": [0.1, 0.15, 0.3]}}}]})"),
            "");
  look = t.shown();
  ASSERT_TRUE(look.has_value());
  EXPECT_EQ(look->sky_horizon, vec3(0.1f, 0.15f, 0.3f));
}

TEST(Environment, AMalformedLookIsRefusedWithOneLineNamingTheFileAndTheField) {
  struct bad_case {
    const char* fields;
    const char* line;
  };
  const std::string where = "test.json: object \"look\": ";
  const bad_case cases[] = {
      {R"("sun_elevation": -10)", "component \"environment\": field \"sun_elevation\": expected degrees from 2 to 90, got -10"},
      {R"("sun_color": [1, -0.2, 0])", "component \"environment\": field \"sun_color\": expected colour channels from 0 to 2, got -0.2"},
      {R"("fog_color": [0.5, 0.5, 9])", "component \"environment\": field \"fog_color\": expected colour channels from 0 to 2, got 9"},
      {R"("fog_distance": 0)", "component \"environment\": field \"fog_distance\": expected metres from 10 to 100000, got 0"},
      {R"("sky_horizon": [0.5, 0.5])", "field \"environment.sky_horizon\": expected vec3 as [x, y, z]"},
      {R"("fog_colour": [0.5, 0.5, 0.5])", "unknown field \"environment.fog_colour\""},
  };
  for (const bad_case& c : cases) {
    look_world t;
    const std::string err =
        t.add(std::string(R"({"objects": [{"name": "look", "components": {"environment": {)") + c.fields + "}}}]}");
    EXPECT_EQ(err, where + c.line) << c.fields;
    EXPECT_EQ(err.find('\n'), std::string::npos);
    EXPECT_EQ(t.scene().find("look"), nullptr) << "nothing of a refused look stays";
  }
}

}  // namespace
