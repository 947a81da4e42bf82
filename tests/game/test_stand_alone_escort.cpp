// The river escort's open fights, their real levels in their real scene. In code 8 the soldiers
// across the river shoot at the heroine, and their bullets are none of the player's hits, headshots
// or kills; once she falls the escort is lost with "女主角死亡", however many of them are still
// standing. In code 9 a gunship that gets to attack loses it.
#include <gtest/gtest.h>

#include "engine/core/messages.h"
#include "engine/scene/ui_widgets.h"
#include "game/characters/nv_zhu_jue_1_9.h"
#include "game/mission/GM_he_bian.h"
#include "game/mission/mission_events.h"
#include "game/player/UI_wan_jia.h"
#include "game/state/dan_li.h"
#include "game_world_fixture.h"

using game::dan_li;
using game::GM_he_bian;

namespace {

struct escort : game_test::game_world {
  /// The code (8 unless said) confirmed and playing, by a player who has seen the guide before.
  explicit escort(int code = 8) {
    dan_li::dang_qian_guan_ka = code;
    dan_li::you_xi_ci_shu = 1;
    EXPECT_EQ(w->load_scene_now("he_bian_hu_song"), "");
    frames(1);
    press("ren_wu_ui/ren_wu__mian_ban/que_ren_an_niu");
    EXPECT_FALSE(dan_li::kai_qi_jie_mian_cao_zuo);
  }
  void press(const std::string& path) {
    engine::object* o = scene().find_path(path);
    ASSERT_NE(o, nullptr) << path;
    EXPECT_TRUE(o->get<engine::ui_button>()->press()) << path;
  }
  game::nv_zhu_jue_1_9* heroine() {
    engine::object* o = scene().find("nv_zhu_jue");
    return o ? o->get<game::nv_zhu_jue_1_9>() : nullptr;
  }
  bool shown(const std::string& path) {
    const engine::object* o = scene().find_path(path);
    return o && o->active();
  }
  /// An enemy's bullet into her head, as their guns deliver it.
  void attacker_shot_in_the_head() {
    const game::mission_events::firing gun({.who = game::shooter::attacker});
    engine::deliver(*scene().find_path("he_bian_hu_song_08/nv_zhu_jue/tou"), "ji_zhong", 150);
  }
  /// Nothing the enemies' guns did is the player's: no hit, no headshot, no kill sequence, no marker.
  void nothing_of_the_players() {
    EXPECT_EQ(GM_he_bian::ji_zhong_shu, 0);
    EXPECT_EQ(GM_he_bian::bao_tou_shu, 0);
    EXPECT_EQ(GM_he_bian::kai_qiang_shu, 0);
    EXPECT_FALSE(game::UI_wan_jia::ji_sha_shi_ke_K);
    const auto* rig = scene().find_component<game::UI_wan_jia>();
    ASSERT_NE(rig, nullptr);
    EXPECT_FALSE(rig->ji_zhong_mu_biao_K);
  }
};

TEST(RiverEscort, TheSoldiersAcrossTheRiverHurtTheHeroineAndCountNothingOfThePlayers) {
  escort e;
  ASSERT_NE(e.heroine(), nullptr);
  EXPECT_TRUE(dan_li::bao_jing_K) << "the fight is open from the start";
  const int start = e.heroine()->sheng_ming;
  for (int i = 0; i < 20 * 60 && e.heroine()->sheng_ming == start; ++i) e.frames(1);
  EXPECT_LT(e.heroine()->sheng_ming, start) << "their bullets reach her";
  e.nothing_of_the_players();
  const int before = e.heroine()->sheng_ming;
  e.attacker_shot_in_the_head();
  EXPECT_LT(e.heroine()->sheng_ming, before);
  e.nothing_of_the_players();
  EXPECT_FALSE(e.shown("ren_wu_ui/ren_wu_shi_bai"));
}

TEST(RiverEscort, IsLostWhenTheHeroineFalls) {
  escort e;
  ASSERT_NE(e.heroine(), nullptr);
  e.frames(30);
  // Worn down to her last bullet, which comes from an enemy's gun.
  e.heroine()->sheng_ming = 60;
  e.attacker_shot_in_the_head();
  e.nothing_of_the_players();
  e.frames(2);
  EXPECT_TRUE(dan_li::you_xi_shi_bai);
  EXPECT_TRUE(e.shown("ren_wu_ui/ren_wu_shi_bai"));
  EXPECT_EQ(e.scene().find_path("ren_wu_ui/ren_wu_shi_bai/shuo_ming")->get<engine::ui_text>()->text, "女主角死亡");
  EXPECT_GT(GM_he_bian::ji_sha_jie_shu_shu_liang, 0) << "with soldiers still standing";
  EXPECT_TRUE(dan_li::kai_qi_jie_mian_cao_zuo);
  EXPECT_FALSE(game::UI_wan_jia::ji_sha_shi_ke_K);
  e.frames(1);
  EXPECT_EQ(e.scene().find("he_bian_hu_song_08"), nullptr) << "the level is over";
  EXPECT_FALSE(e.shown("ren_wu_ui/jie_suan_jie_mian"));
}

// Code 9 is the gunships': left to attack, one of them loses the escort three seconds after it has
// got there, with no one else down.
TEST(RiverEscort, AGunshipLeftToAttackLosesTheLastLevel) {
  escort e(9);
  EXPECT_TRUE(dan_li::bao_jing_K);
  int frames = 0;
  while (!e.shown("ren_wu_ui/ren_wu_shi_bai") && frames < 20 * 60) {
    e.frames(1);
    ++frames;
  }
  ASSERT_TRUE(e.shown("ren_wu_ui/ren_wu_shi_bai"));
  EXPECT_EQ(e.scene().find_path("ren_wu_ui/ren_wu_shi_bai/shuo_ming")->get<engine::ui_text>()->text, "女主角死亡");
  // About five seconds to fly in over its two route points, then three of attack.
  EXPECT_GT(frames, 7 * 60);
  EXPECT_LT(frames, 9 * 60);
  EXPECT_EQ(GM_he_bian::ji_sha_shu_liang, 0);
}

}  // namespace
