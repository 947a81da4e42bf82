// The shipped stand-alone scenes play their missions: each manager is wired to its panels, and a
// code of its band goes from the briefing through the settlement and the reward screen to the menu
// by the scene's own buttons.
#include <gtest/gtest.h>

#include "engine/scene/ui_widgets.h"
#include "game/mission/GM_gong_chang.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/GM_ji_chang.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

using game::dan_li;

namespace {

struct scene_case {
  const char* scene;
  int code;
  const char* main_task;
};

template <class Manager>
void plays_through(const scene_case& c) {
  SCOPED_TRACE(c.scene);
  game_test::game_world g;
  dan_li::dang_qian_guan_ka = c.code;
  dan_li::you_xi_ci_shu = 1;
  ASSERT_EQ(g.w->load_scene_now(c.scene), "");
  g.frames(1);
  Manager* m = g.scene().find_component<Manager>();
  ASSERT_NE(m, nullptr);
  const auto at = [&](const std::string& path) -> engine::object& {
    engine::object* o = g.scene().find_path("ren_wu_ui/" + path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  };
  const auto press = [&](const std::string& path) {
    engine::object& o = at(path);
    ASSERT_TRUE(o.active()) << path << " is hidden";
    EXPECT_TRUE(o.template get<engine::ui_button>()->press()) << path;
  };
  EXPECT_EQ(at("ren_wu__mian_ban/ren_wu_1").template get<engine::ui_text>()->text, c.main_task);
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  press("ren_wu__mian_ban/que_ren_an_niu");
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  Manager::ji_sha_jie_shu_shu_liang = 0;
  g.frames(4 * 60 + 10);
  ASSERT_EQ(m->jie_suan_bu_zhou, 2);
  press("jie_suan_jie_mian/jiang_li_an_niu");
  EXPECT_TRUE(at("jiang_li_jie_mian").active());
  EXPECT_GT(dan_li::jin_bi, 0);
  press("jiang_li_jie_mian/jiang_li_fan_hui_an_niu");
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_EQ(dan_li::jin_du->scene_name(), "UI_jie_miao");
}

TEST(StandAloneScenes, PlayACodeFromTheBriefingToTheMenu) {
  plays_through<game::GM_he_bian>({"he_bian_hu_song", 3, "击杀3名目标敌人(过关任务)"});
  plays_through<game::GM_gong_chang>({"gong_chang", 12, "击杀3名目标敌人(过关任务)"});
  plays_through<game::GM_ji_chang>({"ji_chang", 29, "击杀9名目标敌人(过关任务)"});
}

}  // namespace
