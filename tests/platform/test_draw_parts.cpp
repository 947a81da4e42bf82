#include <gtest/gtest.h>

#include "platform/draw_parts.h"
#include "platform/figure_pose.h"

namespace {

glm::vec3 centre_of(const platform::draw_part& p) { return glm::vec3(p.local[3]); }

TEST(DrawParts, CapsuleKeepsRoundEndsAtAnySize) {
  std::vector<platform::draw_part> parts;
  platform::primitive_parts("capsule", glm::vec3(0.8f, 1.8f, 0.8f), glm::mat4(1.0f), glm::vec4(1), parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].shape, platform::primitive::cylinder);
  EXPECT_NEAR(parts[0].local[1][1], 1.0f, 1e-6f) << "the body is the height less both end radii";
  EXPECT_NEAR(centre_of(parts[1]).y, 0.5f, 1e-6f);
  EXPECT_NEAR(parts[1].local[1][1], 0.8f, 1e-6f) << "the ends are as tall as they are wide";
  std::vector<platform::draw_part> none;
  platform::primitive_parts("teapot", glm::vec3(1), glm::mat4(1.0f), glm::vec4(1), none);
  EXPECT_TRUE(none.empty());
}

TEST(DrawParts, CompositeModelPlacesItsParts) {
  platform::model_description m;
  const auto j = nlohmann::json::parse(R"({"kind": "model", "parts": [
      {"shape": "box", "size": [2, 1, 1], "offset": [0, 3, 0], "rotation": [0, 90, 0]},
      {"shape": "sphere", "color": [1, 0, 0, 1]}]})");
  ASSERT_EQ(platform::parse_model(j, glm::vec4(0.5f), m), "");
  ASSERT_EQ(m.parts.size(), 2u);
  EXPECT_NEAR(centre_of(m.parts[0]).y, 3.0f, 1e-6f);
  // Turned 90 degrees about y, the box's long x side now runs along z.
  const glm::vec3 long_side = glm::vec3(m.parts[0].local * glm::vec4(1, 0, 0, 0));
  EXPECT_NEAR(std::abs(long_side.z), 2.0f, 1e-5f);
  EXPECT_EQ(m.parts[0].color, glm::vec4(0.5f)) << "no colour: the visual's";
  EXPECT_EQ(m.parts[1].color, glm::vec4(1, 0, 0, 1));
}

TEST(DrawParts, BadModelsSayWhere) {
  struct row {
    const char* json;
    const char* says;
  };
  const row rows[] = {{R"({"kind": "sound"})", "kind"},
                      {R"({"kind": "model", "parts": 1})", "parts"},
                      {R"({"kind": "model", "parts": [{"shape": "teapot"}]})", "parts[0]: unknown shape"},
                      {R"({"kind": "model", "parts": [{}, {"size": [1]}]})", "parts[1]"},
                      {R"({"kind": "model", "figure": {"skin": "pink"}})", "figure"}};
  for (const row& r : rows) {
    platform::model_description m;
    const std::string err = platform::parse_model(nlohmann::json::parse(r.json), glm::vec4(1), m);
    EXPECT_NE(err.find(r.says), std::string::npos) << r.json << " gave \"" << err << "\"";
  }
}

TEST(FigurePose, StatesChangeThePoseAndTheDeadLieDown) {
  const platform::figure_look look;
  const auto top_of = [&](int state) {
    std::vector<platform::draw_part> parts;
    platform::figure_parts(look, state, 0.3f, parts);
    float top = -1e9f;
    for (const auto& p : parts) top = std::max(top, centre_of(p).y);
    return top;
  };
  const float standing = top_of(0);
  EXPECT_GT(standing, 1.5f) << "the head of a standing figure";
  EXPECT_LT(top_of(3), standing - 0.3f) << "in cover the figure crouches";
  EXPECT_LT(top_of(10), 0.6f) << "the dead lie on the ground";
  std::vector<platform::draw_part> idle, firing;
  platform::figure_parts(look, 0, 0.3f, idle);
  platform::figure_parts(look, 4, 0.3f, firing);
  ASSERT_EQ(idle.size(), firing.size());
  EXPECT_NE(centre_of(idle.back()), centre_of(firing.back())) << "firing shoulders the rifle";
}

TEST(FigurePose, DeathVariantsFallBackwardForwardOrCrumple) {
  const platform::figure_look look;
  // The head is the one sphere of a figure.
  const auto head_of = [&](float variant) {
    std::vector<platform::draw_part> parts;
    platform::figure_parts(look, 10, 0.3f, parts, variant);
    for (const auto& p : parts)
      if (p.shape == platform::primitive::sphere) return centre_of(p);
    return engine::vec3(0.0f);
  };
  const engine::vec3 back = head_of(1), face_down = head_of(2), crumpled = head_of(4);
  EXPECT_LT(back.z, -1.0f) << "on its back the head lies behind the feet";
  EXPECT_GT(face_down.z, 1.0f) << "face down the head lies in front";
  EXPECT_LT(std::abs(crumpled.z), 1.0f) << "crumpled, the head stays near where it stood";
  EXPECT_LT(crumpled.y, 1.2f);
  EXPECT_STREQ(platform::figure_variant_parameter(10), "si_wang");
  EXPECT_STREQ(platform::figure_variant_parameter(4), "");
}

}  // namespace
