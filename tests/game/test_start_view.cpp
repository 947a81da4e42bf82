// The first view of every scene the rifle starts in, as a player meets it in either scheme: the place
// fills the screen, and the sniper's own post (its deck, rail, posts and roof) shows at most as a thin
// strip along the bottom edge. Rays go from the main camera through a grid of screen points with the
// camera's own projection, and meet what is drawn, not what a shot would meet.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/camera.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/ui_widgets.h"
#include "game/mission/mission_table.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"
#include "visual_rays.h"

namespace {

using engine::vec3;

bool part_of_post(const engine::object& o) {
  for (const engine::object* p = &o; p; p = p->parent())
    if (p->name() == "shao_ta") return true;
  return false;
}

struct post_in_view {
  float lower_half_share = 0.0f;  // of the rays through the lower half of the screen, those the post stops
  float top = 0.0f;               // the highest screen row the post reaches: 0 the bottom edge, 1 the top
};

// The post as the main camera shows it on a screen of the reference canvas's shape.
post_in_view measure(const engine::scene& s) {
  const engine::camera* cam = engine::camera::main_of(s);
  EXPECT_NE(cam, nullptr);
  if (!cam) return {};
  const glm::mat4 to_world =
      glm::inverse(cam->projection(engine::canvas_size.x / engine::canvas_size.y) * cam->view_matrix());
  const auto unproject = [&](float x, float y, float z) {
    const glm::vec4 p = to_world * glm::vec4(x, y, z, 1.0f);
    return vec3(p) / p.w;
  };
  constexpr int columns = 96, rows = 54;
  post_in_view seen;
  int lower = 0, stopped = 0;
  for (int r = 0; r < rows; ++r) {
    const float y = -1.0f + 2.0f * (static_cast<float>(r) + 0.5f) / rows;  // bottom row first
    for (int c = 0; c < columns; ++c) {
      const float x = -1.0f + 2.0f * (static_cast<float>(c) + 0.5f) / columns;
      const vec3 from = unproject(x, y, -1.0f);
      const vec3 dir = glm::normalize(unproject(x, y, 1.0f) - from);
      const bool hit = game_test::nearest_visual(s, from, dir, 15.0f, part_of_post).has_value();
      if (y < 0.0f) {
        ++lower;
        stopped += hit ? 1 : 0;
      }
      if (hit) seen.top = std::max(seen.top, (y + 1.0f) * 0.5f);
    }
  }
  seen.lower_half_share = static_cast<float>(stopped) / static_cast<float>(lower);
  return seen;
}

struct start {
  const char* scene;
  int level;
  bool touch;
};

void PrintTo(const start& s, std::ostream* os) { *os << s.scene << " level " << s.level << (s.touch ? " touch" : " desktop"); }

class StartView : public ::testing::TestWithParam<start> {};

// The scene as a player who has seen the guide meets it: the briefing comes first.
std::string load(game_test::game_world& w, const start& p) {
  game::dan_li::dang_qian_guan_ka = p.level;
  game::dan_li::shou_ji_dian_nao = p.touch;
  game::dan_li::you_xi_ci_shu = 1;
  return w.w->load_scene_now(p.scene);
}

// Confirms a campaign level's briefing; false where the scene has none.
bool confirm_briefing(game_test::game_world& w) {
  engine::object* ok = w.scene().find_path("ren_wu_ui/ren_wu__mian_ban/que_ren_an_niu");
  if (!ok || !ok->active()) return false;
  ok->get<engine::ui_button>()->press();
  return true;
}

TEST_P(StartView, ThePostShowsAtMostAsAStripAlongTheBottomEdge) {
  const start& p = GetParam();
  game_test::game_world w;
  ASSERT_EQ(load(w, p), "");
  const auto check = [&](const char* when) {
    const post_in_view seen = measure(w.scene());
    EXPECT_LE(seen.lower_half_share, 0.02f) << when << ": the post fills " << seen.lower_half_share * 100.0f
                                            << "% of the lower half of the screen";
    EXPECT_LE(seen.top, 0.05f) << when << ": the post reaches " << seen.top * 100.0f << "% up the screen";
  };
  w.frames(1);
  check("the first frame");
  w.frames(59);
  check("a second in");
  // A campaign level opens behind its briefing; confirming it hands the view to the player's scheme.
  if (confirm_briefing(w)) {
    w.frames(30);
    check("just after the briefing");
  }
}

// The view the level frames at its start (looking down on the place, turned toward it) is the view
// play opens on, in both schemes: confirming the briefing never snaps it to the horizon.
TEST_P(StartView, PlayOpensOnTheLevelsFramedView) {
  const start& p = GetParam();
  game_test::game_world w;
  ASSERT_EQ(load(w, p), "");
  const bool river_bank = &game::view_for(p.scene, p.level) == &game::river_bank_view;
  const vec3 framed = river_bank ? vec3(15, -15, 0) : vec3(20, 2, 0);
  const auto check = [&](const char* when) {
    const engine::object* body = w.scene().find_path("wan_jia/wan_jia_mo_xing");
    ASSERT_NE(body, nullptr);
    const vec3 e = body->local_euler_angles();
    EXPECT_NEAR(engine::delta_angle(framed.x, e.x), 0.0f, 0.5f) << when << ": pitch";
    EXPECT_NEAR(engine::delta_angle(framed.y, e.y), 0.0f, 0.5f) << when << ": yaw";
  };
  w.frames(1);
  check("the first frame");
  if (confirm_briefing(w)) {
    w.frames(30);
    check("just after the briefing");
  }
  game::dan_li::shou_ji_dian_nao = true;
}

INSTANTIATE_TEST_SUITE_P(Scenes, StartView,
                         ::testing::Values(start{"range", 0, true}, start{"range", 0, false},
                                           start{"he_bian", 0, true}, start{"he_bian", 0, false},
                                           start{"yao_shai", 20, true}, start{"yao_shai", 20, false}),
                         [](const ::testing::TestParamInfo<start>& i) {
                           return std::string(i.param.scene) + (i.param.touch ? "_touch" : "_desktop");
                         });

}  // namespace
