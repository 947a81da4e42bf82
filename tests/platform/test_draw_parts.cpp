/*
 * Checks how shapes, composite models and posed figures are turned into lists of draw parts, each
 * with a shape, a colour and a local matrix. The tests read positions and sizes straight from the
 * matrices, so nothing has to be rendered. Figures go from the pose file in the content directory
 * through parse_poses and figure_parts, and are compared between poses or between moments of one
 * pose. Some checks pick parts by index, so they depend on the order in which figure_parts adds
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/draw_parts.h"
#include "platform/figure_pose.h"

namespace {

// The fourth column of the matrix is its translation, the point where the shape's own origin
// lands.
glm::vec3 centre_of(const platform::draw_part& p) { return glm::vec3(p.local[3]); }

TEST(DrawParts, CapsuleKeepsRoundEndsAtAnySize) {
  std::vector<platform::draw_part> parts;
  platform::primitive_parts("capsule", glm::vec3(0.8f, 1.8f, 0.8f), glm::mat4(1.0f), glm::vec4(1), parts);
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].shape, platform::primitive::cylinder);
  // With no rotation, local[1][1] is the height: 1.8 less two radii of 0.4 leaves 1.0 for the
  // body, so the upper end is centred at half of that, 0.5.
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
  // The w of 0 above leaves the offset out, so this is the box's x edge alone, 2 long; the
  // absolute value accepts a turn in either direction.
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
  // A fragment may stand anywhere in the message. In the row with two parts the empty first one is
  // valid, so the error must name index 1.
  for (const row& r : rows) {
    platform::model_description m;
    const std::string err = platform::parse_model(nlohmann::json::parse(r.json), glm::vec4(1), m);
    EXPECT_NE(err.find(r.says), std::string::npos) << r.json << " gave \"" << err << "\"";
  }
}

// The game's pose set, as the renderer reads it.
const std::map<std::string, platform::figure_pose>& game_poses() {
  // The file is parsed once, on the first call, and the map is then shared by the tests that
  // follow; a parse error therefore fails whichever test asks first.
  static const std::map<std::string, platform::figure_pose> poses = [] {
    std::ifstream in(std::string(SNIPER_CONTENT_DIR) + "/assets/poses/figure.json");
    std::map<std::string, platform::figure_pose> out;
    const std::string err = platform::parse_poses(nlohmann::json::parse(in), out);
    EXPECT_EQ(err, "");
    return out;
  }();
  return poses;
}

// An unknown pose name fails the test and gives an empty list, so a caller that indexes the result
// needs a name that is in the pose file.
std::vector<platform::draw_part> figure_in(const char* pose, float seconds = 0.3f) {
  std::vector<platform::draw_part> parts;
  const auto it = game_poses().find(pose);
  EXPECT_NE(it, game_poses().end()) << pose;
  if (it != game_poses().end()) platform::figure_parts(platform::figure_look{}, it->second, seconds, parts);
  return parts;
}

TEST(FigurePose, PosesChangeTheFigureAndTheDeadLieDown) {
  const auto top_of = [&](const char* pose) {
    float top = -1e9f;
    // This compares the centres of parts, not their upper edges, so the heights below are slightly
    // less than the figure's full height.
    for (const auto& p : figure_in(pose)) top = std::max(top, centre_of(p).y);
    return top;
  };
  const float standing = top_of("idle");
  EXPECT_GT(standing, 1.5f) << "the head of a standing figure";
  EXPECT_LT(top_of("cover"), standing - 0.3f) << "in cover the figure crouches";
  EXPECT_LT(top_of("dead_back"), 0.6f) << "the dead lie on the ground";
  const auto idle = figure_in("idle"), firing = figure_in("fire");
  ASSERT_EQ(idle.size(), firing.size());
  // The last part of each list is compared, which makes sense only because both poses give the
  // same number of parts.
  EXPECT_NE(centre_of(idle.back()), centre_of(firing.back())) << "firing shoulders the rifle";
}

TEST(FigurePose, DeadFallBackwardForwardOrCrumple) {
  // The head is the one sphere of a figure.
  const auto head_of = [&](const char* pose) {
    for (const auto& p : figure_in(pose))
      if (p.shape == platform::primitive::sphere) return centre_of(p);
    // Reached when the pose has no sphere; a z of 0 then fails the checks on dead_back and
    // dead_face_down, which want the head more than 1 away from the origin.
    return engine::vec3(0.0f);
  };
  const engine::vec3 back = head_of("dead_back"), face_down = head_of("dead_face_down"), crumpled = head_of("dead_crumpled");
  EXPECT_LT(back.z, -1.0f) << "on its back the head lies behind the feet";
  EXPECT_GT(face_down.z, 1.0f) << "face down the head lies in front";
  EXPECT_LT(std::abs(crumpled.z), 1.0f) << "crumpled, the head stays near where it stood";
  EXPECT_LT(crumpled.y, 1.2f);
}

// A stride swings the legs both ways; a running figure reaches further; a recoil only ever lifts
// the arms above where the rifle is held.
TEST(FigurePose, SwingsMoveTheLimbsWithTime) {
  const auto leg_tip_z = [](const std::vector<platform::draw_part>& parts) { return centre_of(parts[0]).z; };
  float walk_lo = 1e9f, walk_hi = -1e9f, run_hi = -1e9f, held = 0, lowest_arm = 1e9f;
  // Part 4 is an arm and part 0 a leg. The arm's height at time 0 is the reference that the lowest
  // height over the sampled second is held against.
  held = centre_of(figure_in("fire", 0.0f)[4]).y;
  for (int i = 0; i < 100; ++i) {
    const float t = static_cast<float>(i) * 0.01f;
    const float walk = leg_tip_z(figure_in("walk", t));
    walk_lo = std::min(walk_lo, walk), walk_hi = std::max(walk_hi, walk);
    run_hi = std::max(run_hi, leg_tip_z(figure_in("run", t)));
    lowest_arm = std::min(lowest_arm, centre_of(figure_in("fire", t)[4]).y);
  }
  EXPECT_LT(walk_lo, -0.1f);
  EXPECT_GT(walk_hi, 0.1f);
  EXPECT_GT(run_hi, walk_hi + 0.05f);
  EXPECT_GE(lowest_arm, held - 1e-5f) << "a rectified swing never drops the arm below the held pose";
  EXPECT_EQ(centre_of(figure_in("cover", 0.0f)[0]), centre_of(figure_in("cover", 0.77f)[0])) << "no swing: still";
}

TEST(FigurePose, BadPoseTablesSayWhichPose) {
  struct row {
    const char* json;
    const char* says;
  };
  const row rows[] = {{R"({"kind": "poses"})", "poses: expected"},
                      {R"({"poses": {"a": 3}})", "poses.a: expected an object"},
                      {R"({"poses": {"a": {"lean": "far"}}})", "poses.a: drop, lean"},
                      {R"({"poses": {"a": {}, "b": {"arm": [1]}}})", "poses.b: leg, arm"},
                      {R"({"poses": {"a": {"swing": {"arm": [1, 2]}}}})", "poses.a: swing: rate"},
                      {R"({"poses": {"a": {"rifle_raised": 1}}})", "poses.a: rifle_raised"}};
  for (const row& r : rows) {
    std::map<std::string, platform::figure_pose> out;
    const std::string err = platform::parse_poses(nlohmann::json::parse(r.json), out);
    EXPECT_NE(err.find(r.says), std::string::npos) << r.json << " gave \"" << err << "\"";
    // One bad pose empties the whole result: in the row with a and b, pose a is valid, yet it must
    // not be left in the map.
    EXPECT_TRUE(out.empty());
  }
}

}  // namespace
