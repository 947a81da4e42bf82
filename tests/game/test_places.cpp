// The campaign's two places, as the player and the characters meet them: from the sniper's post the
// view is open and shows the place under a visible sky, shots land on its buildings, and guards walk
// only where the place lets them (over the bridge, through the gates) to spots that lie on their ground.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "game_world_fixture.h"
#include "visual_rays.h"

namespace {

using engine::vec3;

// A passage characters must take between two spots: every path between them crosses the line
// z = `line_z` with x inside [x_min, x_max] (a bridge, a gate).
struct passage {
  vec3 from, to;
  float line_z, x_min, x_max;
};

struct place {
  const char* world;
  const char* levels;             // file names of its levels under templates/levels/: this, then the code
  vec3 eye;                       // where the scene puts the rifle rig
  float start_pitch, start_yaw;   // the rig's first view of its levels
  float yaw_min, yaw_max, pitch_min, pitch_max;
  std::vector<passage> passages;
  std::vector<vec3> out_of_reach;  // ground no character may walk to from the first passage's start
};

void PrintTo(const place& p, std::ostream* os) { *os << p.world; }

const std::vector<place>& places() {
  static const std::vector<place> p = {
      {"he_bian_world", "he_bian_", {0, 11.6f, 0}, 15, -15, -52, 34, -8, 27,
       {{{-30, 0, 30}, {-30, 0, 75}, 52.5f, 12.0f, 16.0f}, {{40, 0, 28}, {-40, 0, 72}, 52.5f, 12.0f, 16.0f}},
       {{-30, -3.5f, 52.5f}, {14, -3.5f, 48}, {-40, 0, 25}}},
      {"yao_shai_world", "yao_shai_", {0, 33.6f, 0}, 20, 2, -34, 35, 7, 44,
       {{{0, 1.5f, 36}, {-30, 0, 100}, 44.0f, -3.0f, 3.0f},
        {{0, 1.5f, 36}, {-30, 0, 100}, 50.0f, -3.0f, 3.0f},
        {{0, 1.5f, 36}, {-30, 0, 100}, 88.0f, -13.0f, -7.0f},
        {{40, 0, 120}, {-60, 0, 20}, 44.0f, -3.0f, 3.0f}},
       {{20, -3.0f, 44}, {-30, 6.0f, 50}, {8, 0, 112}}},
  };
  return p;
}

vec3 direction(float pitch, float yaw) { return engine::euler_to_quat(vec3(pitch, yaw, 0)) * engine::world_forward; }

class Places : public ::testing::TestWithParam<place> {
 protected:
  void SetUp() override {
    const std::string text = std::string(R"({"objects": [{"name": "world", "template": ")") + GetParam().world + R"("}]})";
    ASSERT_EQ(w.add(text), "");
    w.frames(1);
    w.scene().build_navigation();
    ASSERT_FALSE(w.scene().navigation().empty());
  }
  game_test::game_world w;
};

TEST_P(Places, TheViewFromThePostIsOpenAndShowsThePlaceUnderTheSky) {
  const place& p = GetParam();
  const engine::scene& s = w.scene();
  // Wherever the player turns within the view limits, the middle of the screen clears the post.
  for (float yaw = p.yaw_min; yaw <= p.yaw_max; yaw += 3.0f)
    for (float pitch = p.pitch_min; pitch <= p.pitch_max; pitch += 3.0f)
      EXPECT_FALSE(game_test::nearest_visual(s, p.eye, direction(pitch, yaw), 8.0f).has_value())
          << "something of the post stands in the view at pitch " << pitch << ", yaw " << yaw;
  // The first view lands on the place itself, at a distance a scope makes out.
  const auto centre = s.ray_first(p.eye, direction(p.start_pitch, p.start_yaw), 1500.0f);
  ASSERT_TRUE(centre.has_value());
  EXPECT_EQ(centre->hit_object->tag(), "di_mian");
  EXPECT_GT(centre->distance, 20.0f);
  EXPECT_LT(centre->distance, 150.0f);
  // The top edge of the first view (a 63 degree field) shows sky from one side to the other.
  for (float yaw = p.start_yaw - 45.0f; yaw <= p.start_yaw + 45.0f; yaw += 5.0f)
    EXPECT_FALSE(s.ray_first(p.eye, direction(p.start_pitch - 31.0f, yaw), 1500.0f).has_value())
        << "the sky is hidden at yaw " << yaw;
}

TEST_P(Places, CharactersCrossOnlyWhereThePlaceLetsThem) {
  const place& p = GetParam();
  const engine::nav_mesh& nav = w.scene().navigation();
  for (const passage& q : p.passages) {
    std::vector<vec3> corners;
    ASSERT_TRUE(nav.find_path(q.from, q.to, corners)) << q.from.x << " " << q.from.z;
    int crossings = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
      const vec3 a = corners[i - 1], b = corners[i];
      if ((a.z - q.line_z) * (b.z - q.line_z) > 0.0f || a.z == b.z) continue;
      const float x = a.x + (b.x - a.x) * (q.line_z - a.z) / (b.z - a.z);
      ++crossings;
      EXPECT_GE(x, q.x_min) << "crossed beside the passage";
      EXPECT_LE(x, q.x_max) << "crossed beside the passage";
    }
    EXPECT_GE(crossings, 1);
  }
  for (const vec3& dry : p.out_of_reach) {
    std::vector<vec3> corners;
    const bool reached = nav.find_path(p.passages.front().from, dry, corners) && !corners.empty() &&
                         glm::distance(corners.back(), dry) < 1.5f;
    EXPECT_FALSE(reached) << "characters can walk to " << dry.x << ", " << dry.y << ", " << dry.z;
  }
}

TEST_P(Places, EverySpotForCharactersLiesOnGroundTheyWalk) {
  const engine::scene& s = w.scene();
  const engine::nav_mesh& nav = s.navigation();
  int spots = 0;
  for (const auto& o : s.objects()) {
    const engine::object* parent = o->parent();
    const bool route = parent && parent->name().rfind("lu_xian_", 0) == 0;
    const bool cover = parent && parent->name() == "duo_bi";
    if (!route && !cover && o->name() != "luo_di") continue;
    ++spots;
    const vec3 at = o->position();
    const auto on = nav.nearest_point(at);
    ASSERT_TRUE(on.has_value()) << o->name() << " of " << parent->name() << " is off the ground";
    EXPECT_LT(glm::length(glm::vec2(on->x - at.x, on->z - at.z)), 0.6f) << o->name() << " of " << parent->name();
    EXPECT_LT(std::abs(on->y - at.y), 1.0f) << o->name() << " of " << parent->name();
  }
  EXPECT_GE(spots, 10);
}

TEST_P(Places, ShotsLandOnTheBuildingsNotThroughThem) {
  // Every hut, store and tower is ground to the rifle where the player sees it from the post.
  const place& p = GetParam();
  const engine::scene& s = w.scene();
  int buildings = 0;
  for (const auto& o : s.objects()) {
    const engine::object* body = o->child("qiang_ti");
    if (!body) continue;
    ++buildings;
    const vec3 to = body->position() - p.eye;
    const auto hit = s.ray_first(p.eye, glm::normalize(to), 1500.0f);
    ASSERT_TRUE(hit.has_value()) << o->name();
    EXPECT_EQ(hit->hit_object->tag(), "di_mian") << o->name();
    EXPECT_LT(hit->distance, glm::length(to)) << o->name() << " lets the shot through";
  }
  EXPECT_GE(buildings, 5);
}

// Walkers, their routes and their cover points of every level of the place, as the level files place
// them: nobody starts in the river, inside a wall or up a roof, where the navigation would snap him
// somewhere else (or nowhere) and the level's aim and timing would be lost.
TEST_P(Places, EveryLevelPutsItsWalkersOnGroundTheyWalk) {
  namespace fs = std::filesystem;
  const place& p = GetParam();
  const engine::nav_mesh& nav = w.scene().navigation();
  const fs::path dir = fs::path(game_test::content_dir()) / "templates" / "levels";
  if (!fs::is_directory(dir)) GTEST_SKIP() << "no levels yet";
  const auto walks = [](const std::string& template_name) {
    std::ifstream in(fs::path(game_test::content_dir()) / "templates" / (template_name + ".json"));
    const auto t = nlohmann::json::parse(in, nullptr, false);
    return t.is_object() && t.contains("components") && t["components"].contains("nav_agent");
  };
  int checked = 0;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string file = e.path().filename().string();
    // "he_bian_03.json", not another place's "he_bian_hu_song_03.json".
    const std::string prefix = p.levels;
    if (file.rfind(prefix, 0) != 0 || file.size() <= prefix.size() || !std::isdigit(static_cast<unsigned char>(file[prefix.size()])))
      continue;
    std::ifstream in(e.path());
    const auto level = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(level.is_object()) << file;
    const auto visit = [&](const auto& self, const nlohmann::json& o) -> void {
      const std::string name = o.value("name", "");
      const bool spot = name.rfind("lu_dian_", 0) == 0 || name.rfind("duo_bi_", 0) == 0;
      if (o.contains("position") && (spot || (o.contains("template") && walks(o["template"].get<std::string>())))) {
        const vec3 at(o["position"][0].get<float>(), o["position"][1].get<float>(), o["position"][2].get<float>());
        const auto on = nav.nearest_point(at);
        ++checked;
        EXPECT_TRUE(on && glm::length(glm::vec2(on->x - at.x, on->z - at.z)) < 0.6f && std::abs(on->y - at.y) < 1.0f)
            << file << ": " << name << " at " << at.x << ", " << at.y << ", " << at.z << " is not on walkable ground";
      }
      if (o.contains("children"))
        for (const auto& c : o["children"]) self(self, c);
    };
    visit(visit, level);
  }
  if (checked == 0) GTEST_SKIP() << "no levels of this place yet";
}

INSTANTIATE_TEST_SUITE_P(Campaign, Places, ::testing::ValuesIn(places()),
                         [](const ::testing::TestParamInfo<place>& param) { return std::string(param.param.world); });

}  // namespace
