// Every campaign level comes under a look of its own (a time of day, its light, sky and haze), each
// place has several, and under each level's look every figure of the level stands out from the
// ground it stands on and from the haze behind it, at the distance the player sees it from the post.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/components/environment.h"
#include "engine/components/visual.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

namespace {

using engine::vec3;

struct place {
  const char* scene;
  int first_level, last_level;
};
const place campaign_places[] = {{"he_bian", 0, 19}, {"yao_shai", 20, 39}};

// Colours closer than this, in steps of an 8-bit screen colour, blur into each other: a figure this
// close to its ground or to the haze is a smudge rather than a target through the scope.
constexpr float least_difference = 24.0f;

float screen_difference(vec3 a, vec3 b) { return 255.0f * glm::length(a - b); }

struct level_scene : game_test::game_world {
  explicit level_scene(const place& p, int level) {
    game::dan_li::dang_qian_guan_ka = level;
    EXPECT_EQ(w->load_scene_now(p.scene), "");
    frames(1);
  }
};

TEST(LevelLooks, EveryLevelHasItsLookAndEachPlaceAtLeastFour) {
  for (const place& p : campaign_places) {
    std::vector<std::vector<float>> distinct;
    for (int level = p.first_level; level <= p.last_level; ++level) {
      level_scene s(p, level);
      const auto& look = s.scene().look();
      ASSERT_TRUE(look.has_value()) << p.scene << " level " << level << " has no look";
      const engine::environment* e = s.scene().find_component<engine::environment>();
      ASSERT_NE(e, nullptr) << p.scene << " level " << level;
      char group[32];
      std::snprintf(group, sizeof group, "%s_%02d", p.scene, level);
      ASSERT_NE(e->owner().parent(), nullptr) << "the look of level " << level << " is not the level's own";
      EXPECT_EQ(e->owner().parent()->name(), group);
      const engine::outdoor_look& l = *look;
      std::vector<float> key;
      for (const vec3& v : {l.sun_direction, l.sun_color, l.sky_zenith, l.sky_horizon, l.fog_color})
        key.insert(key.end(), {v.x, v.y, v.z});
      key.push_back(l.fog_density);
      if (std::find(distinct.begin(), distinct.end(), key) == distinct.end()) distinct.push_back(key);
    }
    EXPECT_GE(distinct.size(), 4u) << p.scene << " shows too few different looks";
  }
}

TEST(LevelLooks, EveryFigureStandsOutFromItsGroundAndTheHazeUnderItsLevelsLook) {
  for (const place& p : campaign_places)
    for (int level = p.first_level; level <= p.last_level; ++level) {
      level_scene s(p, level);
      const auto& look = s.scene().look();
      ASSERT_TRUE(look.has_value()) << p.scene << " level " << level;
      const engine::camera* cam = engine::camera::main_of(s.scene());
      ASSERT_NE(cam, nullptr);
      const vec3 eye = cam->owner().position();
      vec3 ground{0.0f};
      for (const auto& o : s.scene().objects())
        if (const auto* v = o->get<engine::visual>(); v && v->shape == "terrain") ground = vec3(v->color);
      ASSERT_NE(ground, vec3(0.0f)) << p.scene << " has no terrain";
      int figures = 0;
      for (const auto& o : s.scene().objects()) {
        const auto* v = o->get<engine::visual>();
        if (!o->active() || !v || v->shape != "model" || v->model.rfind("figures/", 0) != 0) continue;
        const auto* asset = s.w->assets.find(v->model);
        ASSERT_NE(asset, nullptr) << v->model;
        const auto& shirt = (*asset)["figure"]["shirt"];
        const vec3 torso(shirt[0].get<float>(), shirt[1].get<float>(), shirt[2].get<float>());
        ++figures;
        // The player sees the side of the figure that faces the post, from where the post stands.
        const vec3 at = o->position();
        vec3 toward_eye = eye - at;
        toward_eye.y = 0.0f;
        const vec3 facing = glm::length(toward_eye) > 0.01f ? glm::normalize(toward_eye) : vec3(0, 0, -1);
        const float distance = glm::distance(eye, at);
        const vec3 figure = look->seen_from(look->lit(torso, facing), distance);
        const vec3 earth = look->seen_from(look->lit(ground, vec3(0, 1, 0)), distance);
        const std::string where = std::string(p.scene) + " level " + std::to_string(level) + ": " + o->path() +
                                  " at " + std::to_string(static_cast<int>(distance)) + " m";
        EXPECT_GE(screen_difference(figure, earth), least_difference) << where << " melts into the ground";
        EXPECT_GE(screen_difference(figure, look->fog_color), least_difference) << where << " melts into the haze";
        EXPECT_GE(screen_difference(figure, look->sky_horizon), least_difference) << where << " melts into the sky";
      }
      EXPECT_GE(figures, 2) << p.scene << " level " << level;
    }
}

}  // namespace
