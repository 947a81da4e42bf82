// The game's process-wide state: defaults, the upgraded rifle attributes, saving and loading under the
// fixed keys, scene changes and the loading screen.
#include <gtest/gtest.h>

#include "engine/scene/ui_widgets.h"
#include "engine/storage/kv_store.h"
#include "game/mission/GM_HB.h"
#include "game/mission/GM_YS.h"
#include "game/mission/GM_he_bian.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/baohu.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

using game::dan_li;
using game_test::game_world;

namespace {

TEST(GameState, FirstLaunchOwnsAndEquipsRifleZeroWithNothingElse) {
  game_world gw;
  dan_li::jia_zai_shu_ju();  // empty store
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 0);
  EXPECT_EQ(dan_li::jin_bi, 0);
  EXPECT_EQ(dan_li::zhuan_shi, 0);
  EXPECT_EQ(dan_li::tong_guo_guan_ka, 0);
  EXPECT_TRUE(dan_li::shou_ji_dian_nao);
  for (int i = 0; i < dan_li::rifle_count; ++i) EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[i][6], 0.0f) << "rifle " << i;
  // The menu marks rifle 0 owned after the load; the start-of-process value already owns it.
  gw.w.reset();
  game_test::registries().statics.reset_all();
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[0], 1);
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[1], 0);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[5][6], 1.0f);
}

TEST(GameState, UpgradedAttributes) {
  game_world gw;
  struct row {
    int rifle;
    float level;
    float damage, recoil, interval, magazine;
  };
  const row rows[] = {
      {0, 0, 120, 8, 1.8f, 2},      {0, 1, 132, 7.6f, 1.71f, 2}, {0, 10, 240, 4, 0.9f, 4},
      {3, 10, 260, 1.75f, 0.75f, 16}, {11, 5, 570, 3, 1.275f, 12},
  };
  for (const row& r : rows) {
    SCOPED_TRACE("rifle " + std::to_string(r.rifle) + " level " + std::to_string(r.level));
    EXPECT_EQ(dan_li::upgraded_attribute(r.rifle, 0, r.level), r.damage);
    EXPECT_NEAR(dan_li::upgraded_attribute(r.rifle, 1, r.level), r.recoil, 1e-5);
    EXPECT_NEAR(dan_li::interval_in_play(r.rifle, r.level), r.interval, 1e-5);
    EXPECT_EQ(dan_li::upgraded_attribute(r.rifle, 3, r.level), r.magazine);
  }
  // The shop shows the interval growing with upgrades.
  EXPECT_NEAR(dan_li::upgraded_attribute(0, 2, 10), 3.6f, 1e-5);
}

TEST(GameState, SaveAndLoadRoundTripUnderTheFixedKeys) {
  std::filesystem::path dir;
  {
    game_world gw;
    dir = gw.data_dir;
    dan_li::you_xi_ci_shu = 3;
    dan_li::tong_guo_guan_ka = 17;
    dan_li::jin_bi = 12345;
    dan_li::zhuan_shi = 678;
    dan_li::wu_qi = 9;
    dan_li::zi_ji_wu_qi = 9;
    dan_li::ju_ji_qiang_shu_xing[9][6] = 10;
    dan_li::ju_ji_qiang_shu_xing[2][6] = 3.7f;  // written as a whole number
    dan_li::_ju_ji_qiang_huo_de[9] = 1;
    dan_li::guan_ka_xun_zhang_shu_liang[0] = 1;
    dan_li::guan_ka_xun_zhang_shu_liang[119] = 1;
    dan_li::shi_yong_wu_qi = 7;  // not saved
    dan_li::bao_cun_shu_ju();

    engine::kv_store& s = gw.w->store();
    EXPECT_EQ(s.get("Jin_Bi"), 12345);
    EXPECT_EQ(s.get("ju_ji_qiang_deng_ji9"), 10);
    EXPECT_EQ(s.get("ju_ji_qiang_deng_ji2"), 3);
    EXPECT_EQ(s.get("ju_ji_qiang_huo_de9"), 1);
    EXPECT_EQ(s.get("guan_ka_xun_zhang_shu_liang_huo_de119"), 1);
    EXPECT_FALSE(s.has("ju_ji_qiang_deng_ji12"));
    EXPECT_FALSE(s.has("guan_ka_xun_zhang_shu_liang_huo_de120"));
  }
  game_world again(game_test::content_dir(), dir);  // a new process: statics start over, the store is the same file
  EXPECT_EQ(dan_li::jin_bi, 0);
  dan_li::jia_zai_shu_ju();
  EXPECT_EQ(dan_li::you_xi_ci_shu, 3);
  EXPECT_EQ(dan_li::tong_guo_guan_ka, 17);
  EXPECT_EQ(dan_li::jin_bi, 12345);
  EXPECT_EQ(dan_li::zhuan_shi, 678);
  EXPECT_EQ(dan_li::wu_qi, 9);
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 9);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[9][6], 10.0f);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[2][6], 3.0f);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[0][6], 1.0f);  // the start-of-process level was saved
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[9], 1);
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[1], 0);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[0], 1);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[119], 1);
  EXPECT_EQ(dan_li::shi_yong_wu_qi, 0);

  // Loading twice without a save in between gives the same state; unsaved changes are discarded.
  dan_li::jin_bi = 1;
  dan_li::jia_zai_shu_ju();
  EXPECT_EQ(dan_li::jin_bi, 12345);
}

TEST(GameState, StoredValuesLoadAsTheRulesSayAndIndicesIntoRange) {
  game_world gw;
  engine::kv_store& s = gw.w->store();
  s.set("ju_ji_qiang_huo_de3", 2);  // only 1 means owned
  s.set("guan_ka_xun_zhang_shu_liang_huo_de5", -1);
  s.set("Wu_Qi", 99);
  s.set("Zi_ji_wu_qi", -4);
  s.set("ju_ji_qiang_deng_ji4", 50);
  s.set("ju_ji_qiang_deng_ji5", -2);
  s.set("Tong_Guo_Guan_Ka", 1000);
  s.set("Jin_Bi", -500);  // money is taken as stored
  dan_li::jia_zai_shu_ju();
  EXPECT_EQ(dan_li::_ju_ji_qiang_huo_de[3], 0);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[5], 0);
  EXPECT_EQ(dan_li::wu_qi, 11);
  EXPECT_EQ(dan_li::zi_ji_wu_qi, 0);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[4][6], 10.0f);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[5][6], 0.0f);
  EXPECT_EQ(dan_li::tong_guo_guan_ka, 40);
  EXPECT_EQ(dan_li::jin_bi, -500);
}

TEST(GameState, EveryStaticComesBackToItsStartOfProcessValue) {
  game_world gw;
  dan_li::jin_bi = 5;
  dan_li::shou_ji_dian_nao = false;
  dan_li::kai_qi_jie_mian_cao_zuo = true;
  dan_li::ju_ji_qiang_shu_xing[0][0] = 1;
  dan_li::guan_ka_xun_zhang_shu_liang[7] = 1;
  dan_li::jia_zai_chuang_jing("Example");
  game::GM_HB::ji_sha_shu_liang = 4;
  game::GM_YS::kan_wan_guang_gao_huo_de_jiang_li = true;
  game::GM_he_bian::ji_sha_jie_shu_shu_liang = -3;
  game::UI_wan_jia::ji_sha_shi_ke_K = true;
  game::UI_wan_jia::bao_jing_shu_liang = 2;
  game_test::registries().statics.reset_all();
  EXPECT_EQ(dan_li::jin_bi, 0);
  EXPECT_TRUE(dan_li::shou_ji_dian_nao);
  EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_EQ(dan_li::ju_ji_qiang_shu_xing[0][0], 120.0f);
  EXPECT_EQ(dan_li::guan_ka_xun_zhang_shu_liang[7], 0);
  EXPECT_EQ(dan_li::jin_du, nullptr);
  EXPECT_EQ(game::GM_HB::ji_sha_shu_liang, 0);
  EXPECT_FALSE(game::GM_YS::kan_wan_guang_gao_huo_de_jiang_li);
  EXPECT_EQ(game::GM_he_bian::ji_sha_jie_shu_shu_liang, 0);
  EXPECT_FALSE(game::UI_wan_jia::ji_sha_shi_ke_K);
  EXPECT_EQ(game::UI_wan_jia::bao_jing_shu_liang, 0);
}

TEST(GameState, AMissingOrWrongKindOfAssetLeavesOnlyItsOwnEntryEmpty) {
  // The test content has "wu_qi/M21" as a model, "wu_qi/85S" as a sound and no other rifle.
  game_world gw(std::string(SNIPER_TEST_DATA_DIR) + "/content");
  EXPECT_EQ(dan_li::ju_ji_qiang_MO_XING[0], "wu_qi/M21");
  EXPECT_EQ(dan_li::ju_ji_qiang_MO_XING[1], "");
  EXPECT_EQ(dan_li::ju_ji_qiang_MO_XING[2], "");
  EXPECT_EQ(dan_li::ju_ji_qiang_MO_XING[23], "");
  EXPECT_EQ(dan_li::xiao_yin_kai_huo, "yin_yue/xiao_yin_kai_huo");
}

TEST(SceneChange, KeepsTheHandleAndReplacesTheScene) {
  game_world gw;
  ASSERT_EQ(gw.w->load_scene_now("demo"), "");
  dan_li::jia_zai_chuang_jing("Example");
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_FALSE(dan_li::jin_du->done());
  gw.frames(1);
  EXPECT_TRUE(dan_li::jin_du->done());
  EXPECT_EQ(dan_li::jin_du->error(), "");
  EXPECT_EQ(gw.scene().name(), "Example");
}

TEST(SceneChange, TheSwitchButtonsLeaveTheHandleAlone) {
  game_world gw;
  ASSERT_EQ(gw.add(R"({"objects": [{"name": "switch", "components": {"baohu": {}}}]})"), "");
  gw.frames(1);
  auto* sw = gw.scene().find("switch")->get<game::baohu>();
  sw->wu();
  gw.frames(1);
  EXPECT_EQ(gw.scene().name(), "SampleScene");
  EXPECT_EQ(dan_li::jin_du, nullptr);
}

// A loading screen with its bar, as a level scene has it: shown when the scene starts.
constexpr const char* loading_screen = R"({"objects": [
  {"name": "jia_zai_jin_du", "components": {"ui_rect": {}, "jia_zai_jin_du": {}}, "children": [
    {"name": "jia_zai_jing_du_tiao", "components": {"ui_rect": {}, "ui_image": {"fill": "horizontal", "fill_amount": 0.25}}}]}]})";

int frames_until_hidden(game_world& gw, engine::object& screen, int limit = 60) {
  for (int n = 1; n <= limit; ++n) {
    gw.frames(1);
    if (!screen.active_self()) return n;
  }
  return -1;
}

TEST(LoadingScreen, ClosesItselfATenthOfASecondAfterTheLoadAndEveryTimeItIsShown) {
  game_world gw;
  ASSERT_EQ(gw.add(loading_screen), "");
  engine::object& screen = *gw.scene().find("jia_zai_jin_du");
  // No scene change yet in this process: nothing is pending, so the screen closes as after a load.
  EXPECT_EQ(frames_until_hidden(gw, screen), 6);
  EXPECT_EQ(gw.scene().find("jia_zai_jing_du_tiao")->get<engine::ui_image>()->fill_amount, 0.25f);

  // Shown again (as the menu does when it starts a change), the screen waits its tenth again.
  for (int round = 0; round < 2; ++round) {
    screen.set_active(true);
    EXPECT_EQ(frames_until_hidden(gw, screen), 6) << "round " << round;
  }
}

// A change to a scene that cannot load must not look finished: the handle reads failed, the bar
// stops short and turns red, and after a moment the screen gives the old scene back.
TEST(LoadingScreen, AFailedLoadReadsFailedAndShowsOnTheBar) {
  game_world gw;
  ASSERT_EQ(gw.add(loading_screen), "");
  engine::object& screen = *gw.scene().find("jia_zai_jin_du");
  auto* bar = gw.scene().find("jia_zai_jing_du_tiao")->get<engine::ui_image>();
  gw.frames(1);
  dan_li::jia_zai_chuang_jing("no_such_scene");
  gw.frames(2);
  ASSERT_NE(dan_li::jin_du, nullptr);
  EXPECT_TRUE(dan_li::jin_du->failed());
  EXPECT_FALSE(dan_li::jin_du->done());
  const auto dumped = game_test::registries().statics.dump()["dan_li"]["jin_du"];
  EXPECT_EQ(dumped["failed"], true);
  EXPECT_EQ(dumped["done"], false);
  EXPECT_LT(dumped["progress"].template get<float>(), 1.0f);
  EXPECT_TRUE(screen.active_self()) << "the failure stays on screen";
  EXPECT_LT(bar->fill_amount, 1.0f);
  EXPECT_EQ(bar->color, engine::vec4(1, 0, 0, 1));
  const int hidden_after = frames_until_hidden(gw, screen, 300);
  EXPECT_NEAR(hidden_after, 2 * 60, 3);
  EXPECT_EQ(gw.scene().find("jia_zai_jin_du"), &screen) << "the old scene plays on";
}

}  // namespace
